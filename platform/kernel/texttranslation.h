#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace NVK::Framework {

/// Texts in the user's language. A look-up that fails leaves `text` alone. Implemented by the framework.
class NVKITextTranslationTableInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Framework.NVKITextTranslationTable";

    /// The text, with `arguments` in the places that it has for them.
    virtual NVKResult_24_8 getTextById(std::int32_t id, const NVKAnySequence& arguments, UnicodeString& text) = 0;
    virtual NVKResult_24_8 getTextByName(const std::string& name, const NVKAnySequence& arguments,
                                         UnicodeString& text) = 0;
};
using NVKITextTranslationTable = NVKSmartPointer<NVKITextTranslationTableInterface>;

/// Implemented by the framework.
class NVKITextTranslationFactoryInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Framework.NVKITextTranslationFactory";

    /// Fails, and leaves `table` alone, for an unknown name.
    virtual NVKResult_24_8 getTranslationTable(const UnicodeString& name, NVKITextTranslationTable& table) = 0;
};
using NVKITextTranslationFactory = NVKSmartPointer<NVKITextTranslationFactoryInterface>;

} // namespace NVK::Framework
