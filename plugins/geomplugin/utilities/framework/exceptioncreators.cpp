#include "platform/kernel/frameworkexceptions.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// Lets the framework re-create an `Exception` from its type name, for as long as this object lives.
template <class Exception>
struct CreatorRegistration {
    CreatorRegistration() { NVKException_24::registerCreator(Exception::typeName, Exception::creator); }
    ~CreatorRegistration() { NVKException_24::unregisterCreator(Exception::typeName, Exception::creator); }
};

template <class... Exceptions>
struct CreatorRegistrations : CreatorRegistration<Exceptions>... {};

/// The exceptions that the library raises or catches, registered from its loading to its unloading.
const CreatorRegistrations<TAV::TAVException, TAV::DependencyManagerException, Util::SystemUtils::FileNoAccessException,
                           Util::SystemUtils::IncompatiblePathsException, Services::TypeRegistry::TypeRegistryException,
                           Framework::Reflection::TypeCodeException, appfw::UndoRedoFWException,
                           baseplugin::BaseCommandsException>
    registrations;

} // namespace
} // namespace kyt::lumo::plugin::geometry
