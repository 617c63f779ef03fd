#pragma once

#include "plugins/geomplugin/utilities/history/geomfacetedbodyurpackage.h"
#include "plugins/geomplugin/utilities/history/geomurcommands.h"

namespace kyt::lumo::plugin::geometry {

/// The plug-in's entry on the undo stack for something that has just been done to the recovered topology.
class FacetEditCommand final : public GeomURCommandImpBase, public GeomFacetedBodyURPackage::FacetedBodyURCommand {
public:
    using Package = GeomFacetedBodyURPackage;

    /// After an identification: opens the package.
    static void open(UnicodeString description, Package::GeomFacetBodyURCallBack* callback = nullptr) {
        Package::pushHeader(makeService<FacetEditCommand>(std::move(description), true).get(), callback);
    }

    /// After an edit.
    static void record(UnicodeString description) {
        Package::push(makeService<FacetEditCommand>(std::move(description), false).get());
    }

    FacetEditCommand(UnicodeString description, bool isHeader)
        : m_description(std::move(description)), m_isHeader(isHeader) {}

    bool isHeader() const override { return m_isHeader; }
    appfw::IURCommand getURCommand() override { return appfw::IURCommand(this); }

    NVKResult_24_8 execute() override { return Package::redo(this); }
    NVKResult_24_8 undo() override { return Package::undo(this); }
    UnicodeString description() const override { return m_description; }
    void onRemove() override {}

private:
    UnicodeString m_description;
    bool m_isHeader;
};

} // namespace kyt::lumo::plugin::geometry
