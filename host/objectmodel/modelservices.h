/*
 * Declares thin adapters between the platform's service interfaces and the model. Two of them hold
 * a smart pointer to the model they were made with and keep no other state, so what one changes is
 * seen at once through the other. The third needs no model, as it asks the object itself.
 */
#pragma once

#include "host/objectmodel/model.h"
#include "platform/meshutils/softdeleteservice.h"

// The services that lead into the model.
namespace kyt::host {

// Finds and makes objects and steers undo tracking. The tracking state lives in the model, so it
// outlasts this service and is shared with whatever else reads `Model::tracking`.
class TAVCore final
    : public NVKImplements<TAV::ITAVProjectInterface, TAV::ITAVObjectFactoryInterface, TAV::ITAVUndoRedoInterface> {
public:
    explicit TAVCore(NVKSmartPointer<Model> model) : m_model(std::move(model)) {}

    TAV::ITAVModel getCurrentModel() const override;

    TAV::ITAVObject getTAVObject(const NVKIService& persistentObject) const override;
    TAV::ITAVObject getObjectByGuid(const CAEData::GUIDDATA& guid) const override;
    TAV::ITAVObject getObjectByGuidText(const UnicodeString& text) const override;

    /// Makes the kinds that are registered with the model. A null owner stands for the model.
    TAV::ITAVObject createObject(const UnicodeString& typeName, const UnicodeString& name,
                                 const TAV::ITAVObject& owner) override;

    void getTrackingState(std::int32_t& attached, std::int32_t& changes) const override;
    bool isTrackingPaused() const override { return m_model->tracking().paused; }
    void pauseTracking() override;
    void resumeTracking() override;
    TAV::ITAVChangeRecorder getChangeRecorder() const override { return m_model->tracking().recorder; }
    // Replaces the recorder alone: the pause and the count of changes stay as they were. A null
    // recorder detaches the present one.
    void setChangeRecorder(const TAV::ITAVChangeRecorder& recorder) override {
        m_model->tracking().recorder = recorder;
    }

private:
    // Must not be null, as the methods use it unchecked.
    NVKSmartPointer<Model> m_model;
};

/// The persistence framework, which is its own one session.
class Persistence final : public NVKImplements<CAEData::IPFWInterface, CAEData::IPersistenceSessionInterface> {
public:
    explicit Persistence(NVKSmartPointer<Model> model) : m_model(std::move(model)) {}

    NVKResult_24_8 getSession(CAEData::IPersistenceSession& session) override;
    NVKResult_24_8 resolveReference(const CAEData::EntityReference& reference, NVKIService& object) const override;
    NVKResult_24_8 getCurrentModel(CAEData::IModel& model) const override;

private:
    // Given out as the current model and asked to resolve references that aren't to mesh nodes.
    NVKSmartPointer<Model> m_model;
};

class SoftDeleteService final : public NVKImplements<lumo::jup::ISoftDeleteServiceInterface> {
public:
    bool isSoftDeleted(const CAEData::IPersistentObject& object) const override;
};

} // namespace kyt::host
