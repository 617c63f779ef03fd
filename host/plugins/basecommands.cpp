/*
 * Moves objects of the model under a new parent on behalf of a plug-in. The command works in two
 * passes: it resolves and checks every child first and moves them only afterwards, so a refused
 * child leaves the whole model as it was.
 */
#include "host/plugins/basecommands.h"

#include "host/kernel/faults.h"

namespace kyt::host {
namespace {

// Climbs from `other` through its owners, and counts `other` itself. With A owning B and B owning
// C, A is found from C after two steps, so A can't be moved under C, which would close a cycle.
bool isAtOrAbove(const Object& object, const Object& other) {
    for (const Object* above = &other; above; above = above->owner())
        if (above == &object)
            return true;
    return false;
}

class SetParentCommand final : public NVKImplements<lumo::plugin::baseplugin::ISetParentCommandInterface> {
public:
    explicit SetParentCommand(NVKSmartPointer<Model> model) : m_model(std::move(model)) {}

    NVKResult_24_8 setParent(const CAEData::IEntityReferenceConstList& children,
                             const CAEData::EntityReference& newParent) override {
        if (const auto fault = injectedFault(__func__))
            return *fault;
        const auto parent = m_model->findByReference(newParent);
        if (!parent)
            return genericFailure();

        std::vector<NVKSmartPointer<Object>> objects;
        for (const CAEData::EntityReference& reference : referencesOf(children)) {
            const auto& object = objects.emplace_back(m_model->findByReference(reference));
            if (!object || isAtOrAbove(*object, *parent))
                return genericFailure();
        }
        // No child is moved before this point. An empty list gets here too and succeeds without
        // any change.
        for (const auto& object : objects)
            object->moveTo(*parent);
        return success();
    }

private:
    NVKSmartPointer<Model> m_model;
};

} // namespace

lumo::plugin::baseplugin::ISetParentCommand BaseCommands::createSetParentCommand() {
    return injectedFault(__func__) ? nullptr : makeService<SetParentCommand>(m_model);
}

} // namespace kyt::host
