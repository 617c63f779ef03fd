#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace NVK::Framework {

struct NVKEvent {
    std::int64_t domainId = 0;

    /// The event's number within its domain.
    std::int32_t eventId = 0;
    NVKAny_24_8 data;
};

/// Carries events to those who listen to their domain. Implemented by the framework.
class NVKIEventManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Framework.NVKIEventManager";

    /// Fails, and leaves `domainId` alone, for a domain that is not registered. Ids are above 0.
    virtual NVKResult_24_8 getEventDomainId(const std::string& domainName, std::int64_t& domainId) = 0;

    /// A domain that is registered already keeps its id.
    virtual NVKResult_24_8 registerEventDomain(const std::string& domainName, std::int64_t& domainId) = 0;

    /// Every subscriber has seen the event when this returns. Fails for an unknown domain.
    virtual NVKResult_24_8 fireEvent(const NVKEvent& event) = 0;
};
using NVKIEventManager = NVKSmartPointer<NVKIEventManagerInterface>;

} // namespace NVK::Framework

/// The names of the event domains that the geometry plug-in uses.
namespace kyt::EventDomain {

inline constexpr char geomPlugin[] = "GeomPluginEventDomain";
inline constexpr char entity[] = "kyt.lumo.appfw.Entity";
inline constexpr char studyManager[] = "KYT.Plugins.ModelingPlugin.StudyManager";
inline constexpr char display[] = "KYT.Services.Display3DDataManager";
inline constexpr char cmdProcessor[] = "kyt.lumo.appfw.CmdProcessor";
inline constexpr char userNotification[] = "kyt.lumo.appfw.UserNotificationTemplate";
inline constexpr char resetPanelValue[] = "kyt.lumo.appfw.RestorePanelValueToDefaultDomainName";

} // namespace kyt::EventDomain
