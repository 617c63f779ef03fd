#pragma once

#include "platform/kernel/exception.h"

// The exceptions that the framework's interfaces declare.

namespace NVK::TAV {

/// A failure of the object model.
struct TAVException final : NVKUserExceptionWith<TAVException, std::int32_t> {
    static constexpr std::string_view typeName = "NVK.TAV.TAVException";
    using NVKUserExceptionWith::NVKUserExceptionWith;
};

/// A failure of the object model's dependency tracking.
struct DependencyManagerException final : NVKUserExceptionWith<DependencyManagerException, std::int32_t> {
    static constexpr std::string_view typeName = "NVK.TAV.DependencyManagerException";
    using NVKUserExceptionWith::NVKUserExceptionWith;
};

} // namespace NVK::TAV

namespace NVK::Util::SystemUtils {

/// Carries the path of the file.
struct FileNoAccessException final : NVKUserExceptionWith<FileNoAccessException, UnicodeString> {
    static constexpr std::string_view typeName = "NVK.Util.SystemUtils.FileNoAccessException";
    using NVKUserExceptionWith::NVKUserExceptionWith;
};

/// Carries the path that can't be joined to the other.
struct IncompatiblePathsException final : NVKUserExceptionWith<IncompatiblePathsException, UnicodeString> {
    static constexpr std::string_view typeName = "NVK.Util.SystemUtils.IncompatiblePathsException";
    using NVKUserExceptionWith::NVKUserExceptionWith;
};

} // namespace NVK::Util::SystemUtils

namespace NVK::Services::TypeRegistry {

/// A failure of the type registry.
struct TypeRegistryException final : NVKUserExceptionWith<TypeRegistryException, NVKResult_24_8> {
    static constexpr std::string_view typeName = "NVK.Services.TypeRegistry.TypeRegistryException";
    using NVKUserExceptionWith::NVKUserExceptionWith;
};

} // namespace NVK::Services::TypeRegistry

namespace NVK::Framework::Reflection {

/// Carries the name of the type that has no type code.
struct TypeCodeException final : NVKUserExceptionWith<TypeCodeException, std::string> {
    static constexpr std::string_view typeName = "NVK.Framework.Reflection.TypeCodeException";
    using NVKUserExceptionWith::NVKUserExceptionWith;
};

} // namespace NVK::Framework::Reflection

namespace kyt::lumo::appfw {

/// A failure of the undo stack.
struct UndoRedoFWException final : NVKUserExceptionWith<UndoRedoFWException, NVKResult_24_8> {
    static constexpr std::string_view typeName = "kyt.lumo.appfw.UndoRedoFWException";
    using NVKUserExceptionWith::NVKUserExceptionWith;
};

} // namespace kyt::lumo::appfw

namespace kyt::lumo::plugin::baseplugin {

/// A failure of one of the base plug-in's commands.
struct BaseCommandsException final : NVKUserExceptionWith<BaseCommandsException, NVKResult_24_8> {
    static constexpr std::string_view typeName = "kyt.lumo.plugin.baseplugin.BaseCommandsException";
    using NVKUserExceptionWith::NVKUserExceptionWith;
};

} // namespace kyt::lumo::plugin::baseplugin
