#pragma once

#include "platform/appfw/undocommand.h"
#include "platform/plugins/geomplugin.h"
#include "plugins/geomplugin/utilities/export.h"

#include <memory>

namespace kyt::lumo::plugin::geometry {

struct GeomFacetedBodyURPackageData;

/// Makes the edits of a facet body undoable: it keeps a snapshot of the facet-body helper after each command, and an
/// undo or a redo jumps to one of them. While a package is open, its commands stand under a header on the undo stack
/// and the application is in the facet-geometry mode.
class GEOMUTIL_EXPORT GeomFacetedBodyURPackage {
public:
    static constexpr char modeName[] = "Modes_FacetGeometry";

    /// The snapshots that a command's undo and its redo return to.
    struct Cursor {
        u64 before = 0;
        u64 after = 0;

        friend bool operator==(const Cursor&, const Cursor&) = default;
    };

    /// The base of the plug-in's commands. What `getURCommand` answers calls the package's `undo` and `redo`.
    class GEOMUTIL_EXPORT FacetedBodyURCommand {
    public:
        virtual ~FacetedBodyURCommand() = default;

        virtual const Cursor& getCursor() const { return m_cursor; }
        virtual bool isGenerateCmd() const { return false; }

        /// Whether it opens a package.
        virtual bool isHeader() const { return false; }
        virtual void setCursor(Cursor cursor) { m_cursor = cursor; }
        virtual bool isPackage() const { return false; }
        virtual appfw::IURCommand getURCommand() = 0;

    private:
        Cursor m_cursor;
    };

    enum class Change : int { CommandUndoneOrRedone = 0, PackageUndone = 1, PackageRedone = 2, AllUndone = 3 };

    class GeomFacetBodyURCallBack {
    public:
        virtual void onChange(Change change) = 0;

    protected:
        ~GeomFacetBodyURCallBack() = default;
    };

    GeomFacetedBodyURPackage() = delete;

    /// Closes any open package and opens a new one, if `command` is a header. `callback` may be null; if it isn't,
    /// it must outlive the package.
    static void pushHeader(FacetedBodyURCommand* command, GeomFacetBodyURCallBack* callback);

    /// Records a command that has just run. Does nothing while no package is open.
    static void push(FacetedBodyURCommand* command);

    /// Closes the package and drops its snapshots. Answers whether it ended with a facet body.
    static bool package(bool unused);
    static bool canPackage() { return m_urData != nullptr; }

    /// Both succeed without doing anything while no package is open. Undoing the header closes the package.
    static NVKResult_24_8 undo(const FacetedBodyURCommand* command);
    static NVKResult_24_8 redo(const FacetedBodyURCommand* command);

    static void setUINotifier(NVKIFacetedBodyURCmdUINotifier notifier) { m_uiNotifier = std::move(notifier); }

private:
    static void notify(Change change);
    static void returnToStart();

    static std::unique_ptr<GeomFacetedBodyURPackageData> m_urData;
    static NVKIFacetedBodyURCmdUINotifier m_uiNotifier;
};

} // namespace kyt::lumo::plugin::geometry
