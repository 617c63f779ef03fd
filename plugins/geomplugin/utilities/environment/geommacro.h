#pragma once

#include "platform/appfw/units.h"
#include "platform/kernel/configuration.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

struct OptionCategoryInfo;

/// The version of a model file's database. The plug-in knows the older ones.
enum class GeomDBVersion : std::int32_t { Current = 5 };

/// The plug-in's options, which are loaded from `res/GeomConfig.xml` at first use, and a few facts about the open file.
///
/// An option goes by its full dotted name, which begins with its category. A read that fails leaves its out argument
/// alone; without the configuration every read and write is the generic failure.
class GEOMUTIL_EXPORT GeomMacro {
public:
    using FloatValue = Util::Units::FloatValue;

    static NVKResult_24_8 getBool(const UnicodeString& name, bool& value);
    static NVKResult_24_8 getInt(const UnicodeString& name, long long& value);
    static NVKResult_24_8 getReal(const UnicodeString& name, double& value);
    static NVKResult_24_8 getBoolSequence(const UnicodeString& name, NVKSequence<bool>& values);
    static NVKResult_24_8 getIntSequence(const UnicodeString& name, NVKSequence<long long>& values);
    static NVKResult_24_8 getRealSequence(const UnicodeString& name, NVKSequence<double>& values);

    /// A localised option is read translated; a text that has no translation is read as it is stored.
    static NVKResult_24_8 getString(const UnicodeString& name, bool expand, UnicodeString& value);
    static NVKResult_24_8 getStringSequence(const UnicodeString& name, bool expand, NVKSequence<UnicodeString>& values);

    /// Only for the options that their category lists as numbers with a unit.
    static NVKResult_24_8 getFloatValue(const UnicodeString& name, FloatValue& value);

    /// A number with a unit comes as a `FloatValue`, anything else as it is stored.
    static NVKResult_24_8 getAnyValue(const UnicodeString& name, NVKAny_24_8& value);

    /// These two always fail: neither defaults nor the values as they were loaded are kept.
    static NVKResult_24_8 getDefaultAnyValue(const UnicodeString& name, const std::string& typeName, bool expand,
                                             NVKAny_24_8& value);
    static NVKResult_24_8 getLoadedOptionsAnyValue(const UnicodeString& name, NVKAny_24_8& value);

    static NVKResult_24_8 setBool(const UnicodeString& name, bool value);
    static NVKResult_24_8 setInt(const UnicodeString& name, long long value);
    static NVKResult_24_8 setReal(const UnicodeString& name, double value);
    static NVKResult_24_8 setBoolSequence(const UnicodeString& name, const NVKSequence<bool>& values);
    static NVKResult_24_8 setIntSequence(const UnicodeString& name, const NVKSequence<long long>& values);
    static NVKResult_24_8 setRealSequence(const UnicodeString& name, const NVKSequence<double>& values);

    /// These two refuse a localised option.
    static NVKResult_24_8 setString(const UnicodeString& name, const UnicodeString& value);
    static NVKResult_24_8 setStringSequence(const UnicodeString& name, const NVKSequence<UnicodeString>& values);

    static NVKResult_24_8 setFloatValue(const UnicodeString& name, const FloatValue& value);
    static NVKResult_24_8 setAnyValue(const UnicodeString& name, const NVKAny_24_8& value);

    /// Whether the option exists, in a category that is loaded.
    static bool isValidOptionName(const UnicodeString& name);

    /// Only marks the category. Fails for one that is not loaded.
    static NVKResult_24_8 disableOptionCategory(const UnicodeString& categoryName, bool disabled);

    /// Only removes the lock file of `path`: options are not written back. Always succeeds.
    static NVKResult_24_8 saveOptions(const UnicodeString& path, const UnicodeString& category);

    // Switches. Each keeps the value of its first successful read; a missing option is off.
    static bool isEnableCreateIGeometry();
    static bool isEnableDataBaseDialog();
    static bool isEnableFaceShowHide();
    static bool isEnableMultiInstance();
    static bool isEnablePrintTreeView();
    static bool isZUQRun() { return true; }

    /// Reads a switch of the geometry layer's configuration. A missing option is off.
    static NVKResult_24_8 getHRLEnvValueFromConfigManager(const UnicodeString& name, bool& value);

    static bool isFileOpening() { return s_isFileOpening; }
    static void setFileOpenStatus(bool opening) { s_isFileOpening = opening; }
    static GeomDBVersion getOpenedDBVersion() { return s_dbVersion; }
    static void setOpenedDBVersion(GeomDBVersion version) { s_dbVersion = version; }

    /// Lets a caller do something once for each file: false on the first call with `number` since the last file was
    /// closed. A `number` of 0 is first given a value that is new to the process.
    static bool isBoolValueRegisetered(unsigned int& number);
    static void resetAfterFileClose();

private:
    class Switch;

    static Framework::NVKIConfiguration getGeomConfiguration();
    static NVKResult_24_8 setupGeomConfigFile(const Framework::NVKIConfiguration& configuration);
    static NVKResult_24_8 deleteLockFile(const UnicodeString& optionFile);

    static void loadOptionCategoryFromFile(const UnicodeString& name, const UnicodeString& optionFile,
                                           const UnicodeString& localizableGroup, const UnicodeString& tableName);
    static void getLocalizedVariableNames(OptionCategoryInfo& category);
    static void getFloatValueVariables(const UnicodeString& categoryName, OptionCategoryInfo& category);

    /// Both are null for a category that is not loaded.
    static OptionCategoryInfo* findCategory(const UnicodeString& categoryName);
    static OptionCategoryInfo* categoryOf(const UnicodeString& optionName);
    static bool isFloatValueVariableName(const UnicodeString& name);
    static bool isLocalizedOption(const UnicodeString& name);

    template <class T, class Query, class... Flags>
    static NVKResult_24_8 getValue(Query query, const UnicodeString& name, T& value, Flags... flags);
    static NVKResult_24_8 setValue(const UnicodeString& name, const NVKAny_24_8& value);
    static void getStringLocalizedValue(const UnicodeString& name, UnicodeString& text);
    static NVKResult_24_8 parseString(const UnicodeString& text, FloatValue& value);
    static NVKResult_24_8 getEnvValueFromConfigManager(const UnicodeString& name, bool& value);

    static bool s_isFileOpening;
    static GeomDBVersion s_dbVersion;
    static unsigned int s_maxRegisterValue;
    static NVKSequence<unsigned int> s_registerValues;
};

} // namespace kyt::lumo::plugin::geometry
