#pragma once

#include "platform/kernel/configuration.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// The names of the plug-in's settings.
namespace Setting {
inline constexpr char16_t tracePath[] = u"GEOMTraceEnv";
inline constexpr char16_t testPerformance[] = u"TEST_PERFORMANCE";
inline constexpr char16_t performanceLogPath[] = u"PERFORMANCE_LOG_PATH";
inline constexpr char16_t testRunner[] = u"NEW_TESTRUNNER";
inline constexpr char16_t displayRuntimeFolder[] = u"DDM_RUNTIME";
inline constexpr char16_t logFacetBodyInformation[] = u"LOG_FacetBody_Information";
inline constexpr char16_t nurbsTolerance[] = u"NURBS_Tolerance";
inline constexpr char16_t updateBySize[] = u"GeomPlugin.Development.WQN_UPDATE_BY_SIZE";
} // namespace Setting

/// The settings that the deployment supplies, in a deliverable section and in one for development.
///
/// A section is looked for until it has been found once. A setting that can't be read has its default.
class GEOMUTIL_EXPORT GeomPluginEnv {
public:
    static GeomPluginEnv* instance();

    /// The deliverable text, or where that is empty the other section's. The default text takes no part.
    UnicodeString getEnvUValue(const UnicodeString& name, bool expand, const UnicodeString& defaultText = {});
    std::string getEnvValue(const UnicodeString& name, bool expand, const std::string& defaultText = {});

    /// False by default.
    bool getDeliverableBool(const UnicodeString& name);
    bool getNonDeliverableBool(const UnicodeString& name);

    /// 1e-5 by default.
    double getNonDeliverableReal(const UnicodeString& name);

    /// Whether the setting's text is not empty.
    bool isEnvExist(const UnicodeString& name);

    /// Whether the setting's text spells "true".
    bool isEnvSet(const UnicodeString& name);
    bool isTestMode();

    static bool isKYT_VERDIX_AVAILABLE();

private:
    Framework::NVKIConfiguration getPluginEnvConfig();
    Framework::NVKIConfiguration getPluginEnvNonDeliverableConfig();

    Framework::NVKIConfiguration m_deliverable;
    Framework::NVKIConfiguration m_nonDeliverable;
};

namespace Utility {

/// One setting as it was when this object was made.
class GEOMUTIL_EXPORT GeomEnv {
public:
    explicit GeomEnv(std::string name);

    const std::string& getName() const { return m_name; }
    const std::string& getValue() const { return m_value; }
    bool isExist() const { return !m_value.empty(); }

    /// The number that the value begins with, or 0.
    int toInt() const;
    float toFloat() const;

private:
    std::string m_name;
    std::string m_value;
};

} // namespace Utility
} // namespace kyt::lumo::plugin::geometry
