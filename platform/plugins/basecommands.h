#pragma once

#include "platform/kernel/result.h"
#include "platform/persistence/entityreference.h"

/// The base plug-in, which has the commands that all kinds of model objects share.
namespace kyt::lumo::plugin::baseplugin {

class ISetParentCommandInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.baseplugin.ISetParentCommand";

    /// Moves objects of the model. Fails, and moves none, unless all of them can go under `newParent`.
    virtual NVKResult_24_8 setParent(const CAEData::IEntityReferenceConstList& children,
                                     const CAEData::EntityReference& newParent) = 0;
};
using ISetParentCommand = NVKSmartPointer<ISetParentCommandInterface>;

/// The service "kyt.lumo.plugin.baseplugin.BaseCommands".
class IBaseCommandFactoryInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.baseplugin.IBaseCommandFactory";

    /// May be null.
    virtual ISetParentCommand createSetParentCommand() = 0;
};
using IBaseCommandFactory = NVKSmartPointer<IBaseCommandFactoryInterface>;

} // namespace kyt::lumo::plugin::baseplugin
