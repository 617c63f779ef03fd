#pragma once

#include "platform/appfw/frameworkaccess.h"
#include "platform/appfw/scriptrecording.h"
#include "platform/persistence/entityreference.h"
#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/export.h"

#include <map>
#include <unordered_map>

namespace kyt::lumo::plugin::geometry {

/// The base of a command's parameters that can be recorded.
class IMRParam {
public:
    virtual ~IMRParam() = default;

    virtual appfw::CmdParameters toParameters() const = 0;
    virtual NVKResult_24_8 fromParameters(const appfw::CmdParameters& parameters) = 0;
};

/// The base of every command that can be recorded as Python script and played back.
///
/// A command starts with `startRecordCommand`, appends to `m_ustrCommandRecord` the texts that the `record...`
/// functions answer, and hands the whole on with `writeRecordToScript`. Those functions never fail: what can't be
/// resolved gives no text.
class GEOMUTIL_EXPORT GeomMacroRecord {
public:
    enum class MacroObjectType : std::uint8_t {
        Model,
        Assembly,
        Part,
        Geom,
        Body,
        Solid,
        Surface,
        Curve,
        FacetedSolid,
        FacetedSurface,
        FacetedCurve,
        Point,
        PointList,
        Sketch,
        Plane,
        Rectangle,
        Polyline,
        Spline,
        Arc,
        Circle,
        Ellipse,
        SketchPoint,
        Fillet,
        Chamfer,
        Curve2D,
        Profile1D,
        PolyData,
        None,
    };

    enum class GeomUnitType : std::uint8_t { Length, Angle };

    // The flags of `retrieveResultEntityVtkIds`. Modified entities are reported with or without their flag.
    static constexpr unsigned short ResultCreated = 1;
    static constexpr unsigned short ResultModified = 2;
    static constexpr unsigned short ResultDeleted = 4;
    static constexpr unsigned short ResultBody = 16;
    static constexpr unsigned short ResultFace = 512;
    static constexpr unsigned short ResultEdge = 1024;
    static constexpr unsigned short ResultVertex = 2048;

    /// Binds the application's services, once.
    GeomMacroRecord();
    GeomMacroRecord(const GeomMacroRecord&) = default;
    GeomMacroRecord& operator=(const GeomMacroRecord&) = default;
    virtual ~GeomMacroRecord() = default;

    // The registry of recorders by command name, which doesn't own them.

    static GeomMacroRecord* FindGMR(std::string name);
    static void RemoveAllCmd() { m_gmrlist.clear(); }

    /// Those whose names contain "Sketch".
    static void RemoveAllSketchCmd();

    // Recording and playing.

    /// While it waits, command requests are neither recorded nor written.
    static bool isMacroWaiting() { return sm_bIsMacroWaiting; }
    static void setMacroWaiting(bool waiting) { sm_bIsMacroWaiting = waiting; }

    bool isRecording() const;
    virtual std::string GetCmdName() { return {}; }
    virtual NVKResult_24_8 customizeBlankPrefix(int blanks);
    virtual void startRecordCommand(MacroObjectType type);

    /// Both hand out the command's text and empty it.
    virtual UnicodeString getCommandRecord();
    virtual UnicodeString sketchMacro() { return getCommandRecord(); }

    /// Does nothing unless a script is being recorded.
    virtual NVKResult_24_8 writeRecordToScript();

    NVKResult_24_8 ReplayMacro(const appfw::CmdParameters& parameters);

    // What a command that was played has to report.

    virtual NVKSequence<int> getResultVTKEntityIds() { return {}; }
    virtual bool isSupportNewGetResultMethod() { return false; }
    virtual NVKAny_24_8 getScriptingExectionResult() { return {}; }

    // The names of variables. They are empty for `MacroObjectType::None` and without a name manager.

    /// A new one if the type has none yet.
    virtual UnicodeString getCurrentMacorObjectName(MacroObjectType type) const;
    virtual UnicodeString getNewMacroObjectName(MacroObjectType type) const;

    /// The same each time for the object with that `path` below the root assembly.
    virtual UnicodeString getMacroObjectName(const UnicodeString& path, MacroObjectType type) const;

    // Lines that fetch entities into `variable`.

    virtual UnicodeString recordEntityRef(const CAEData::EntityReference& reference,
                                          const UnicodeString& variable) const;
    virtual UnicodeString recordEntityList(const CAEData::EntityReferenceSequence& references,
                                           const UnicodeString& variable, const UnicodeString& collectionType) const;

    /// Leaves the `lines` to the manager of the entity's type, and answers the variable that they define.
    virtual UnicodeString getRecordEntityString(const CAEData::EntityReference& reference, UnicodeString& lines) const;

    /// One statement, without a line end.
    virtual UnicodeString recordCoordinateSystem(const CAEData::EntityReference& reference,
                                                 const UnicodeString& variable) const;
    virtual UnicodeString recordCoordinateSystems(const CAEData::EntityReferenceSequence& references,
                                                  const UnicodeString& variable) const;

    CAEData::EntityReferenceSequence convertHRLListToEntRefSequence(const hrl::HRLLongList& ids) const;

    // Expressions for values. Lengths and angles are written in the user's units.

    UnicodeString recordBool(bool flag) const { return flag ? u"True" : u"False"; }

    /// `place` is 0 for the script's geometry module and 1 for its construct module.
    UnicodeString recordEnum(const UnicodeString& enumeration, const UnicodeString& enumerator, int place) const;
    UnicodeString recordNumberInUnit(double value, GeomUnitType type) const;
    UnicodeString recordPoint(const hrl::HRLPointStruct& point, int dimension) const;
    UnicodeString recordPoint(int entityId, int dimension) const;

    /// Ends in a comment.
    UnicodeString recordDirection(const hrl::HRLVectorStruct& direction, int dimension) const;
    UnicodeString recordOrientation(const NVKDouble3DPoint& angles) const;

    /// Appends a list of points to `text`, and answers its variable. There are three coordinates for each point,
    /// whatever the dimension.
    UnicodeString recordPoints(const NVKSequence<double>& coordinates, int dimension, UnicodeString& text,
                               const UnicodeString& indent);

    /// Adds `item` to the list that `text` ends with, or starts the list `name` in an empty text.
    void recordPointList(const UnicodeString& name, const UnicodeString& item, UnicodeString& text,
                         const UnicodeString& indent) const;

    /// The place of a point or a vertex of the geometry layer.
    NVKResult_24_8 getPointData(int entityId, hrl::HRLPointStruct& point) const;

protected:
    /// The first recorder of a name stays.
    static void RegistCmd(std::string name, GeomMacroRecord* recorder);
    // NOLINTNEXTLINE(performance-unnecessary-value-param): callers are built against the name by value
    static void RemoveCmd(std::string name) { m_gmrlist.erase(name); }

    virtual NVKResult_24_8 Replay(const appfw::CmdParameters& parameters);
    bool isPlayingMacro() const { return m_bIsPlayingMacro; }
    void setPlayingMacro(bool playing) { m_bIsPlayingMacro = playing; }

    /// Hands the command's request to the application, which keeps it in a cache until `WriteToPythonFile`.
    virtual NVKResult_24_8 RecordImpl(const appfw::CmdParameters& parameters);
    virtual NVKResult_24_8 WriteToPythonFile();

    /// Answers the one before.
    appfw::ICmdRecordCache replaceCache(const appfw::ICmdRecordCache& cache);

    /// The entities that the geometry layer's last operation touched and that `flags` ask for, each once.
    void retrieveResultEntityVtkIds(unsigned short flags, NVKSequence<int>& ids) const;

    template <std::integral Integer>
    UnicodeString ustringFromNumber(const Integer& value) const {
        return UnicodeString::fromUTF8(std::to_string(value));
    }
    UnicodeString ustringFromNumber(const float& value) const;
    UnicodeString ustringFromNumber(const double& value) const;

    appfw::IFrameworkAccess m_spFrameworkAccess;
    appfw::ICmdRecordManager m_spCmdRecordManager;
    appfw::ICmdProcessor m_spCmdProcessor;
    appfw::ICmdRecordCache m_spCmdRecordCache;
    appfw::IUnits m_spUnits;
    UnicodeString m_ustrCommandRecord;
    bool m_bIsPlayingMacro = false;

private:
    class EntityListWriter;

    /// The variables that a text has defined so far, by the ids of their parts or bodies.
    using Variables = std::unordered_map<int, UnicodeString>;

    NVKIGeomSession getGeomSession() const;
    hrl::HRLIQueryTool getHRLQueryTool() const;

    const UnicodeString getScriptTypeName(MacroObjectType type) const;
    UnicodeString getMacroObjectId(const UnicodeString& path) const;

    /// The lines that fetch a body, and before that its part, unless `parts` has it.
    UnicodeString recordGetParentBody(int bodyId, const NVKIGeomSession& session, UnicodeString& bodyVariable,
                                      Variables& parts) const;

    /// The body's name, or its path below the root assembly.
    UnicodeString recordBody(unsigned bodyId, const NVKIGeomSession& session, bool withPath,
                             MacroObjectType& type) const;

    UnicodeString formatPointList(const NVKSequence<double>& coordinates, int dimension, const UnicodeString& indent);

    static std::map<std::string, GeomMacroRecord*> m_gmrlist;
    static bool sm_bIsMacroWaiting;
    static UnicodeString sm_ustrModelScriptObjId;
};

} // namespace kyt::lumo::plugin::geometry
