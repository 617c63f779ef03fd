/*
 * Drives the application's transform service on behalf of one command. `initTransform` opens the
 * tool and attaches the command's observer through a proxy, the continue and cancel calls act on
 * the open tool, and `exitTransform` undoes the setup. The service pointer is fetched once and
 * outlives the tool, so `m_initialized`, not the pointer, tells whether the tool is open. Status
 * queries go through the manipulator interface of the same service, and handles are recognised by
 * their registered type codes.
 */
#include "plugins/geomplugin/utilities/transform/transformhelper.h"

#include "platform/kernel/kernelaccess.h"
#include "platform/kernel/typeregistry.h"
#include "platform/persistence/entityreference.h"
#include "plugins/geomplugin/utilities/environment/atmouseinstruction.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/transform/transformobserverproxy.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using appfw::ManipulatorStatus;

/// The transform plug-in knows the tool by this spelling.
constexpr char toolName[] = "KYT.Lumo.GeomPlguin.UTM";

} // namespace

TransformHelper& TransformHelper::instance() {
    static TransformHelper helper;
    return helper;
}

appfw::NVKITransformService TransformHelper::getTransform() {
    if (!m_transformService) {
        // A plug-in that is missing now stays missing, so it is looked for only once.
        static const appfw::NVKICommonService commonService(getNVKService_24(ServiceName::transformCommon));
        // Only the plug-in lookup is done once. If the plug-in is there but gives no transform
        // service yet, the next call asks it again.
        if (commonService)
            m_transformService = appfw::NVKITransformService(commonService->getTransformService());
    }
    return m_transformService;
}

void TransformHelper::initTransform(ITransformObserver& observer) {
    const appfw::NVKITransformService service = getTransform();
    // While the tool is open a second call changes nothing, so the first observer stays attached
    // and the new one is ignored until `exitTransform`.
    if (!service || m_initialized)
        return;

    service->setTransformOptions(appfw::NVKITransformServiceInterface::manipulatorOnly);
    service->openTransformTool(toolName, AtMouseInstruction::pluginId(), AtMouseInstruction::resourcePath(),
                               AtMouseInstruction::serviceProvider());
    // The proxy is kept in a member because `exitTransform` must pass the same object to remove
    // it.
    m_observer = makeService<TransformObserverProxy>(observer);
    service->addTransformObserver(m_observer);
    service->offerSnapping(false);
    service->offerCopying(false);
    // Set last, and only with a service at hand, so `exitTransform` can use `m_transformService`
    // and `m_observer` without testing them.
    m_initialized = true;
}

void TransformHelper::transformContinue(const Parameter& parameter) {
    // Reads the member rather than calling `getTransform`, so before the first `initTransform`
    // this does nothing.
    if (m_transformService)
        m_transformService->continueTransform(parameter.target, {.handles = parameter.handles});
}

void TransformHelper::transformCancel() {
    if (m_transformService)
        m_transformService->cancelTransform();
}

void TransformHelper::exitTransform() {
    if (!m_initialized)
        return;

    m_transformService->cancelTransform();
    m_transformService->hideManipulator();
    m_transformService->closeTransformTool();
    // The observer stays attached while the drag is cancelled and the tool is closed, so callbacks
    // can still reach the command up to this line.
    m_transformService->removeTransformObserver(m_observer);
    m_observer.reset();
    m_initialized = false;
}

ManipulatorStatus TransformHelper::manipulatorStatus() const {
    // Remains `Unknown` when the service offers no manipulator interface, which makes both the
    // active and the idle query false.
    auto status = ManipulatorStatus::Unknown;
    if (const auto manipulator = quietCast<appfw::NVKIManipulator>(m_transformService))
        manipulator->getManipulatorStatus(status);
    return status;
}

bool TransformHelper::isActiveStatus() const {
    return manipulatorStatus() == ManipulatorStatus::Active;
}

bool TransformHelper::isIdleStatus() const {
    const ManipulatorStatus status = manipulatorStatus();
    // A manipulator that has been placed but not yet dragged counts as idle too.
    return status == ManipulatorStatus::Placed || status == ManipulatorStatus::Idle;
}

void TransformHelper::setManiplatorIdleStatus() {
    if (const auto manipulator = quietCast<appfw::NVKIManipulator>(m_transformService))
        manipulator->setManipulatorStatus(ManipulatorStatus::Idle);
}

bool TransformHelper::isManipulatorType(const CAEData::EntityReference& reference) const {
    return manipulatorType(reference) != ManipulatorEntityType::None;
}

TransformHelper::ManipulatorEntityType TransformHelper::manipulatorType(const CAEData::EntityReference& reference) {
    static std::map<std::uint32_t, ManipulatorEntityType> types;
    // The table is filled on the first call that finds a registry with a code for at least one
    // name; until then it stays empty and each call tries again. If the names answer 0 and 57, the
    // entry for 0 is erased, so type 57 is `Grayed` and type 0 is `None`.
    if (types.empty()) {
        if (const Services::TypeRegistry::ITypeRegistry registry{GeomServiceUtility::getTypeRegistry()}) {
            types[registry->getTypeCode("TransformNormalManipulatorType")] = ManipulatorEntityType::Normal;
            types[registry->getTypeCode("TransformGrayedManipulatorType")] = ManipulatorEntityType::Grayed;
            types.erase(0); // What an unregistered name answers, and the type of every empty reference.
        }
    }
    const auto found = types.find(reference.typeId);
    return found != types.end() ? found->second : ManipulatorEntityType::None;
}

} // namespace kyt::lumo::plugin::geometry
