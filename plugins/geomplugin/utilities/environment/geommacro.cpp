/*
 * Loads the plug-in's option file at first use and answers questions about its options and
 * categories. `getGeomConfiguration` is the way in: its first successful lookup runs the set-up,
 * which removes the lock file, loads the options and then builds the category from lists among
 * those options. Building the category calls `getGeomConfiguration` again, so the set-up is
 * re-entered on the same thread. The category functions then work on a map shared by the whole
 * process. Apart from that, static members hold the state of the open file and the numbers
 * registered since the last one was closed.
 */
#include "plugins/geomplugin/utilities/environment/geommacro.h"

#include "platform/appfw/frameworkaccess.h"
#include "platform/kernel/stringutility.h"
#include "platform/kernel/systemutils.h"
#include "platform/os/os.h"
#include "platform/plugins/servicecachegeomplugin.h"
#include "plugins/geomplugin/utilities/environment/criticalsection.h"
#include "plugins/geomplugin/utilities/environment/optioncategory.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <filesystem>
#include <map>
#include <mutex>

// The option file, its categories, the switches and the state of the open file. The typed values are in
// geommacrovalues.cpp.
namespace kyt::lumo::plugin::geometry {
namespace {

using Framework::NVKIConfiguration;
using Util::SystemUtils::NVKIFileUtils;

// A static inside the function is built at first use, so the map exists even if another static
// object's constructor asks for an option.
std::map<UnicodeString, OptionCategoryInfo>& categories() {
    static std::map<UnicodeString, OptionCategoryInfo> byName;
    return byName;
}

// "GeomPlugin.ENABLE_FACE_SHOW_HIDE" has its first dot at 10, which gives "GeomPlugin". Without a
// dot `indexOf` is -1, and the maximum turns that into a length of 0, so the name is empty.
UnicodeString categoryNameOf(const UnicodeString& optionName) {
    return {optionName, 0, std::max(optionName.indexOf(u'.'), 0)};
}

NVKIFileUtils fileUtilities() {
    return quietCast<NVKIFileUtils>(GeomServiceUtility::getSystemUtils());
}

/// Empty without the plug-in.
UnicodeString optionFilePath() {
    const appfw::IFrameworkAccess& framework = ServiceCacheGeomPlugin::frameworkAccess_;
    const appfw::IPlugin plugin = framework ? framework->getPlugin(PluginId::geometry) : nullptr;
    return plugin ? ustringFromString(os::joinPath(stringFromUString(plugin->getFolder()), "res/GeomConfig.xml"))
                  : UnicodeString();
}

NVKResult_24_8 findConfiguration(const char16_t* name, NVKIConfiguration& configuration) {
    const auto manager = quietCast<Framework::NVKIConfigurationManager>(GeomServiceUtility::getConfigMgr());
    return manager ? manager->findConfiguration(name, configuration) : genericFailure();
}

/// An option that is not there is off, which is no failure.
NVKResult_24_8 readSwitch(const NVKIConfiguration& configuration, const UnicodeString& name, bool& value) {
    const NVKResult_24_8 result = configuration->queryBool(name, value);
    return result.getCode() == Framework::NVKIConfigurationInterface::noSuchOptionCode ? success() : result;
}

} // namespace

/// Keeps the value of its first successful read.
class GeomMacro::Switch {
public:
    // Only the pointer is kept, so the name has to outlive the switch; the string literals used
    // below do.
    explicit constexpr Switch(const char16_t* name) : m_name(name) {}

    // A failed read leaves `m_wasRead` false, so the next call tries again. After a successful one
    // the configuration is not asked any more.
    bool isOn() {
        if (!m_wasRead)
            m_wasRead = getEnvValueFromConfigManager(m_name, m_value).isOk();
        return m_value;
    }

private:
    const char16_t* m_name;
    bool m_value = false;
    bool m_wasRead = false;
};

bool GeomMacro::s_isFileOpening = false;
GeomDBVersion GeomMacro::s_dbVersion = GeomDBVersion::Current;
// Starts at 1 because 0 is how a caller of `isBoolValueRegisetered` says that it has no number
// yet.
unsigned int GeomMacro::s_maxRegisterValue = 1;
NVKSequence<unsigned int> GeomMacro::s_registerValues;

// The test for the holding thread comes first, so `configuration` is never read by a thread that
// doesn't hold the lock. While it is null, each call looks it up again. Once it is set, the set-up
// is not repeated, whatever its outcome was.
NVKIConfiguration GeomMacro::getGeomConfiguration() {
    static CriticalSection configurationLock;
    static NVKIConfiguration configuration;

    // The set-up reads options itself, on the thread that holds the lock. Other threads wait until it is over.
    if (configurationLock.isHeldByThisThread() && configuration)
        return configuration;
    const std::scoped_lock lock(configurationLock);
    if (!configuration && findConfiguration(ConfigurationName::geomOptions, configuration).isOk() && configuration)
        setupGeomConfigFile(configuration);
    return configuration;
}

// The steps depend on their order: the lock file goes before the option file is opened, and the
// options are loaded before the category, whose lists are options themselves. If the option file
// is missing, no category is loaded, and functions that need one find none.
NVKResult_24_8 GeomMacro::setupGeomConfigFile(const NVKIConfiguration& configuration) {
    const NVKIFileUtils files = fileUtilities();
    const UnicodeString optionFile = optionFilePath();
    bool found = false;
    if (!files || files->exists(optionFile, found).isFailure() || !found)
        return genericFailure();

    deleteLockFile(optionFile);
    if (NVKResult_24_8 accessible = files->accessFile(optionFile); accessible.isFailure())
        return accessible;

    NVKResult_24_8 loaded = configuration->loadFromFile(optionFile);
    loadOptionCategoryFromFile(u"GeomPlugin", optionFile, u"GeomPlugin.LocalizableVariables",
                               u"GeomPlugin.GeomResources");
    return loaded;
}

// The lock file lies next to the option file and differs only in its extension: "GeomConfig.xml"
// gives "GeomConfig.lck". A path without an extension is refused.
NVKResult_24_8 GeomMacro::deleteLockFile(const UnicodeString& optionFile) {
    std::filesystem::path path = stringFromUString(optionFile);
    const NVKIFileUtils files = fileUtilities();
    if (!path.has_extension() || !files)
        return genericFailure();

    const UnicodeString lockFile = ustringFromString(path.replace_extension("lck").string());
    if (NVKResult_24_8 accessible = files->accessFile(lockFile); accessible.isFailure())
        return accessible;
    return files->removeFile(lockFile).isOk() ? success() : files->removeFile(lockFile);
}

NVKResult_24_8 GeomMacro::saveOptions(const UnicodeString& path, const UnicodeString&) {
    if (!path.isEmpty())
        deleteLockFile(path);
    return success();
}

// The category is put together in a local object and enters the map complete, at the end. During a
// first load, lookups of this category made by the two list functions still find nothing. Loading
// a name again replaces the whole entry, with its disabled mark and the option names already found
// valid.
void GeomMacro::loadOptionCategoryFromFile(const UnicodeString& name, const UnicodeString& optionFile,
                                           const UnicodeString& localizableGroup, const UnicodeString& tableName) {
    OptionCategoryInfo category{.m_configFilePath = optionFile, .m_localizableGroup = localizableGroup};
    if (const auto& tables = ServiceCacheGeomPlugin::textTranslation_)
        tables->getTranslationTable(tableName, category.m_spTextTranslationTable);
    getLocalizedVariableNames(category);
    getFloatValueVariables(name, category);
    categories()[name] = std::move(category);
}

// The names are stored in two steps: each option in the group is itself a list, and the set
// collects the names from all of them. It runs within the set-up, where the configuration is
// already there; a caller from elsewhere would have to make sure of that first.
void GeomMacro::getLocalizedVariableNames(OptionCategoryInfo& category) {
    const NVKIConfiguration configuration = getGeomConfiguration();
    NVKSequence<UnicodeString> lists;
    configuration->getOptionNames(category.m_localizableGroup, lists);
    for (const UnicodeString& list : lists) {
        NVKSequence<UnicodeString> names;
        configuration->queryStringSequence(list, true, names);
        category.m_localizedVariableNames.insert(names.begin(), names.end());
    }
}

// For "GeomPlugin" this reads the option "GeomPlugin.FloatValueVariables". If that can't be read,
// `names` stays empty and no option of the category counts as a number with a unit.
void GeomMacro::getFloatValueVariables(const UnicodeString& categoryName, OptionCategoryInfo& category) {
    NVKSequence<UnicodeString> names;
    getStringSequence(categoryName + u".FloatValueVariables", true, names);
    category.m_floatValueVariables.insert(names.begin(), names.end());
}

// The categories come with the configuration, which nobody may have asked for yet.
OptionCategoryInfo* GeomMacro::findCategory(const UnicodeString& categoryName) {
    getGeomConfiguration();
    const auto found = categories().find(categoryName);
    // A `std::map` doesn't move its elements, so the pointer stays valid when other categories are
    // added.
    return found != categories().end() ? &found->second : nullptr;
}

OptionCategoryInfo* GeomMacro::categoryOf(const UnicodeString& optionName) {
    return findCategory(categoryNameOf(optionName));
}

NVKResult_24_8 GeomMacro::disableOptionCategory(const UnicodeString& categoryName, bool disabled) {
    OptionCategoryInfo* category = findCategory(categoryName);
    if (category)
        category->m_bDisabled = disabled;
    return successIf(category != nullptr);
}

// Only names that were found are remembered. An unknown name is looked up afresh each time, so an
// option that is added later is still recognised.
bool GeomMacro::isValidOptionName(const UnicodeString& name) {
    OptionCategoryInfo* category = categoryOf(name);
    if (!category)
        return false;
    if (!category->m_validOptionNames.contains(name)) {
        NVKSequence<UnicodeString> names;
        // The configuration needs no check here: a category exists only after a set-up that had
        // one.
        getGeomConfiguration()->getOptionNames(categoryNameOf(name), names);
        if (std::ranges::find(names, name) == names.end())
            return false;
        category->m_validOptionNames.insert(name);
    }
    return true;
}

bool GeomMacro::isFloatValueVariableName(const UnicodeString& name) {
    const OptionCategoryInfo* category = categoryOf(name);
    return category && category->m_floatValueVariables.contains(name);
}

bool GeomMacro::isLocalizedOption(const UnicodeString& name) {
    const OptionCategoryInfo* category = categoryOf(name);
    return category && category->m_localizedVariableNames.contains(name);
}

// Off is set before anything is read. Without the configuration the result is success as well,
// which a `Switch` takes as a read value and keeps.
NVKResult_24_8 GeomMacro::getEnvValueFromConfigManager(const UnicodeString& name, bool& value) {
    value = false;
    const NVKIConfiguration configuration = getGeomConfiguration();
    return configuration ? readSwitch(configuration, name, value) : success();
}

// Looks its configuration up on each call and keeps nothing, unlike the switches below. `value` is
// set to off first, so a failed lookup changes it too.
NVKResult_24_8 GeomMacro::getHRLEnvValueFromConfigManager(const UnicodeString& name, bool& value) {
    value = false;
    NVKIConfiguration configuration;
    const NVKResult_24_8 found = findConfiguration(ConfigurationName::geometryLayer, configuration);
    return found.isOk() && configuration ? readSwitch(configuration, name, value) : found;
}

// The static inside each of these functions is the one switch for the whole process. Closing a
// file doesn't reset it, so a later change of the option goes unnoticed.
bool GeomMacro::isEnableCreateIGeometry() {
    static Switch option(u"GeomPlugin.ENABLE_EARLY_IGEOMETRY_CREATION");
    return option.isOn();
}

bool GeomMacro::isEnableDataBaseDialog() {
    static Switch option(u"GeomPlugin.ENABLE_DATABASE_DIALOG");
    return option.isOn();
}

bool GeomMacro::isEnableFaceShowHide() {
    static Switch option(u"GeomPlugin.ENABLE_FACE_SHOW_HIDE");
    return option.isOn();
}

bool GeomMacro::isEnableMultiInstance() {
    static Switch option(u"GeomPlugin.ENABLE_MULTI_INSTANCE_IMPORT");
    return option.isOn();
}

bool GeomMacro::isEnablePrintTreeView() {
    static Switch option(u"GeomPlugin.ENABLE_IMPORT_PRINT_TREE");
    return option.isOn();
}

// A caller whose number is 0 gets, say, 1, which is registered, and the answer is false; its next
// call passes 1 and gets true. The caller has to keep the number between calls, or each call would
// count as the first.
bool GeomMacro::isBoolValueRegisetered(unsigned int& number) {
    if (number == 0)
        number = s_maxRegisterValue++;
    else if (std::ranges::find(s_registerValues, number) != s_registerValues.end())
        return true;
    s_registerValues.push_back(number);
    return false;
}

// Callers still hold their numbers, so the next call with each of them answers false once more.
// `s_maxRegisterValue` goes on counting, as starting again at 1 would give a new caller a number
// that another already holds.
void GeomMacro::resetAfterFileClose() {
    s_registerValues.clear();
}

} // namespace kyt::lumo::plugin::geometry
