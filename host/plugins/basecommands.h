/*
 * Declares the factory that gives plug-ins their base commands, each of which works on the model
 * that the factory holds.
 */
#pragma once

#include "host/objectmodel/model.h"
#include "platform/plugins/basecommands.h"

namespace kyt::host {

class BaseCommands final : public NVKImplements<lumo::plugin::baseplugin::IBaseCommandFactoryInterface> {
public:
    explicit BaseCommands(NVKSmartPointer<Model> model) : m_model(std::move(model)) {}

    lumo::plugin::baseplugin::ISetParentCommand createSetParentCommand() override;

private:
    NVKSmartPointer<Model> m_model;
};

} // namespace kyt::host
