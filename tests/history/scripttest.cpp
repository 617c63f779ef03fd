#include "host/history/scriptnames.h"
#include "host/history/scriptrecorder.h"
#include "host/objectmodel/model.h"
#include "host/plugins/geometry/boxbody.h"
#include "platform/kernel/stringutility.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/history/geommacrorecord.h"
#include "plugins/geomplugin/utilities/history/geommacrorecordhelper.h"
#include "tests/facetbody/create/creationfixture.h"
#include "tests/support/temporaryfolder.h"

#include <numbers>

namespace kyt::lumo::plugin::geometry {
namespace {

using ObjectType = GeomMacroRecord::MacroObjectType;
using testing::EndsWith;

class Command : public GeomMacroRecord {
public:
    using GeomMacroRecord::isPlayingMacro, GeomMacroRecord::m_ustrCommandRecord, GeomMacroRecord::RecordImpl,
        GeomMacroRecord::RegistCmd, GeomMacroRecord::retrieveResultEntityVtkIds, GeomMacroRecord::WriteToPythonFile;

    std::string GetCmdName() override { return "Fillet"; }

private:
    NVKResult_24_8 Replay(const appfw::CmdParameters&) override {
        EXPECT_TRUE(isPlayingMacro());
        throw std::runtime_error("broken");
    }
};

/// A datum plane whose script uses the name of its variable in every other way as well.
class Plane final : public host::Object {
public:
    explicit Plane(UnicodeString lines = u"p = getPart( pathName = \"p\\\"p\", p = p.p ) # p\n",
                   UnicodeString variable = u"p")
        : Object(u"Plane", u"plane", GeomUtilGetRegisteredTypeId(GeomPluginEntityType::DatumPlane)),
          m_lines(std::move(lines)),
          m_variable(std::move(variable)) {}

    UnicodeString getScriptObject(UnicodeString& lines) const override {
        lines = m_lines;
        return m_variable;
    }

private:
    UnicodeString m_lines;
    UnicodeString m_variable;
};

class Script : public CreationFixture {
protected:
    host::BoxBody addBox(const UnicodeString& partName = u"Bracket") {
        return host::addBoxBody(host, {.part = model.addPart(partName)});
    }

    std::string listOf(const hrl::HRLLongList& ids) const {
        return stringFromUString(
            command.recordEntityList(command.convertHRLListToEntRefSequence(ids), u"all", u"List"));
    }

    std::string idOf(int entity) const {
        return stringFromUString(GeomMacroRecordHelper().encodeLabelToId(store.persistentIdOf(entity)));
    }

    host::Model& model = host.get<host::Model>();
    host::ScriptRecorder& recorder = host.get<host::ScriptRecorder>();
    Command command;
};

TEST_F(Script, ListsNineFacesOfASolid) {
    ASSERT_OK(identify(shapes::hexBlock(1, 1, 1)));
    ASSERT_OK(create({.solid = true}));
    const hrl::HRLLongList six = store.below(body(), Kind::Face);
    hrl::HRLLongList nine = six;
    nine.append(hrl::HRLLongList{six[0], six[1], six[2]});
    const auto solid = model.findByEntityId<host::GeomBody>(body());
    solid->setName(u"Cube");
    solid->owner()->setName(u"Bracket");

    std::string firstLine = idOf(nine[0]);
    for (std::size_t at = 1; at < 8; ++at)
        firstLine += ", " + idOf(nine[at]);
    EXPECT_EQ(listOf(nine), "all = lumo.List()\n"
                            "part_1 = lumo.getPart( pathName = \"Model/Bracket\" )\n"
                            "facetedSolid_1 = part_1.getFacetedSolid( name = \"Cube\" )\n"
                            "_ids = '" +
                                firstLine + ",' \\\n       '" + idOf(nine[8]) +
                                "'\n"
                                "all.extend( facetedSolid_1.getFaces( ids = _ids ) )\n");
}

TEST_F(Script, FetchesEachPartAndBodyOnce) {
    const host::BoxBody a = addBox();
    const host::BoxBody b = host::addBoxBody(host, {.part = a.part});
    a.body->setName(u"A");
    b.body->setName(u"B");
    EXPECT_EQ(listOf({a.edges[0], 99999, b.bodyId, b.bodyId, a.vertexes[0]}),
              "all = lumo.List()\n"
              "part_1 = lumo.getPart( pathName = \"Model/Bracket\" )\n"
              "solid_1 = part_1.getSolid( name = \"A\" )\n"
              "_ids = '" +
                  idOf(a.edges[0]) +
                  "'\n"
                  "all.extend( solid_1.getEdges( ids = _ids ) )\n"
                  "solid_2 = part_1.getSolid( name = \"B\" )\n"
                  "all.append( solid_2 )\n"
                  "_ids = '" +
                  idOf(a.vertexes[0]) +
                  "'\n"
                  "all.extend( solid_1.getVertices( ids = _ids ) )\n");
    EXPECT_FALSE(host.get<host::ScriptNames>().isEnabled());

    // Without variables there is nothing that a script could run.
    host.faults().fail("createName");
    EXPECT_EQ(listOf(addBox(u"Other").faces), "all = lumo.List()\n");
}

TEST_F(Script, TakesNoEntityForAPlaneOrAMarkerWhileTheirTypesAreUnregistered) {
    const host::BoxBody box = addBox();
    box.body->setName(u"Box");
    GetGeomEntityTypeMapping().cleanup();

    // Now every reference has the type id of no registered type: no face is taken for a plane or a marker, and the
    // body is of no known kind.
    EXPECT_EQ(listOf({box.faces[0]}), "all = lumo.List()\n"
                                      "part_1 = lumo.getPart( pathName = \"Model/Bracket\" )\n"
                                      "body_1 = part_1.getGeometryBody( name = \"Box\" )\n"
                                      "_ids = '" +
                                          idOf(box.faces[0]) +
                                          "'\n"
                                          "all.extend( body_1.getFaces( ids = _ids ) )\n");
    EXPECT_EQ(command.recordEntityRef({.privateId = static_cast<std::uint32_t>(box.faces[0])}, u"face"),
              u"part_1 = lumo.getPart( pathName = \"Model/Bracket\" )\n"
              u"body_1 = part_1.getGeometryBody( name = \"Box\" )\n"
              u"face = body_1.getFace( id = " +
                  ustringFromString(idOf(box.faces[0])) + u" )\n");
}

TEST_F(Script, NamesOneEntityWithoutWreckingItsLines) {
    const host::BoxBody box = addBox();
    const CAEData::EntityReference centroid{
        .typeId = GeomUtilGetRegisteredTypeId(GeomPluginEntityType::MarkerOn2DEntityCentroid),
        .privateId = static_cast<std::uint32_t>(box.faces[0])};
    const std::string lines = stringFromUString(command.recordEntityRef(centroid, u"p"));
    EXPECT_THAT(lines, testing::StartsWith("part_1 = lumo.getPart( pathName = \"Model/Bracket\" )\n"));
    EXPECT_THAT(lines,
                EndsWith("_face = solid_1.getFace( id = " + idOf(box.faces[0]) + " )\np = _face.getCentroid()\n"));

    const auto plane = model.create<Plane>(model);
    EXPECT_EQ(command.recordEntityRef(plane->getEntityReference(), u"top"),
              u"top = getPart( pathName = \"p\\\"p\", p = top.p ) # p\n");
    EXPECT_EQ(command.recordEntityRef({}, u"none"), u"");
}

TEST_F(Script, RenamesAPlanesVariableWhereverPythonUsesIt) {
    struct Case {
        const char16_t* variable;
        const char16_t* lines;
        const char16_t* renamed;
    };
    const std::vector<Case> cases{
        {u"r", u"r = lumo.plane(r\"a\", b=r)\n", u"top = lumo.plane(r\"a\", b=top)\n"},
        {u"f", u"f = f\"{f}\" + F'{f!r:>{f}}' + Rf\"{f}\\{{f}}\" + f\"\\N{BULLET} {f.f}\"\n",
         u"top = f\"{top}\" + F'{top!r:>{top}}' + Rf\"{top}\\{{f}}\" + f\"\\N{BULLET} {top.f}\"\n"},
        {u"f", u"f = f\"{g(f, k='f', f=f)}{d[f:f]:{f}}{f!=f}{ {f: 1}[f] }\"\n",
         u"top = f\"{g(top, k='f', f=top)}{d[top:top]:{top}}{top!=top}{ {top: 1}[top] }\"\n"},
        {u"b", u"b = B\"b\" + rB'b' + bR\"\"\"b\"b\n\"\"\" # b\nb = b\n",
         u"top = B\"b\" + rB'b' + bR\"\"\"b\"b\n\"\"\" # b\ntop = top\n"},
        {u"u", u"u = U\"u\" + x.u + x . u + g(u=u, v = u,\n  u\n  =u)\n",
         u"top = U\"u\" + x.u + x . u + g(u=top, v = top,\n  u\n  =top)\n"},
        {u"p", u"p = \"\"\"p \" p\"\"\" + '''p ' p''' + \"\\\"p\\\"\" + 'p\\'p' + r\"\\\"p\" + p\n",
         u"top = \"\"\"p \" p\"\"\" + '''p ' p''' + \"\\\"p\\\"\" + 'p\\'p' + r\"\\\"p\" + top\n"},
        // After the point, whatever Python passes over before the attribute's name: blanks, a line that goes on, and
        // inside brackets or a field line breaks and comments.
        {u"r", u"r = obj.\\\n r + obj. \\\r\n\tr + obj.\fr + (obj.\n  r, r)[r]\n",
         u"top = obj.\\\n r + obj. \\\r\n\tr + obj.\fr + (obj.\n  r, top)[top]\n"},
        {u"r", u"r = [obj. # r\n\n r, r] + {obj.\n # r\n r: r} + f\"\"\"{obj.\nr}{r}\"\"\" + g(r # r\n = r)\n",
         u"top = [obj. # r\n\n r, top] + {obj.\n # r\n r: top} + f\"\"\"{obj.\nr}{top}\"\"\" + g(r # r\n = top)\n"},
    };

    // Python itself says whether the names that it reads are the old ones under the new name, and nothing else moved.
    const TemporaryFolder folder;
    for (std::size_t at = 0; at < cases.size(); ++at) {
        const auto plane = model.create<Plane>(model, cases[at].lines, cases[at].variable);
        const UnicodeString renamed = command.recordEntityRef(plane->getEntityReference(), u"top");
        EXPECT_EQ(renamed, UnicodeString(cases[at].renamed));
        const std::string stem = std::to_string(at);
        folder.write(stem + ".old", stringFromUString(cases[at].lines));
        folder.write(stem + ".new", stringFromUString(renamed));
        folder.write(stem + ".name", stringFromUString(cases[at].variable));
    }
    const std::filesystem::path check = folder.write("check.py", R"(
import ast, pathlib
class Rename(ast.NodeTransformer):
    def __init__(self, old):
        self.old = old
    def visit_Name(self, node):
        if node.id == self.old:
            node.id = "top"
        return node
for old in pathlib.Path(__file__).parent.glob("*.old"):
    name = old.with_suffix(".name").read_text()
    new = old.with_suffix(".new").read_text()
    expected = ast.dump(Rename(name).visit(ast.parse(old.read_text())))
    assert ast.dump(ast.parse(new)) == expected, new
)");
    EXPECT_EQ(std::system((PYTHON " '" + check.string() + "'").c_str()), 0);

    // The text of a self-documenting field is the expression, which names the variable.
    const auto plane = model.create<Plane>(model, u"f = f\"{f=}{f = !r}\" + x\"f\"\n", u"f");
    EXPECT_EQ(command.recordEntityRef(plane->getEntityReference(), u"top"), u"top = f\"{top=}{top = !r}\" + x\"f\"\n");
}

TEST_F(Script, WritesValuesInTheUsersUnits) {
    EXPECT_EQ(command.recordPoint({0.001, 0.5, -2}, 3), u"lumo.Coordinate( 1, 500, -2000 )");
    EXPECT_EQ(command.recordPoint({0.001, 0.5, -2}, 2), u"Point2D( 1, 500 )");
    EXPECT_EQ(command.recordDirection({0, 0.5, 1}, 3), u"Point3D( 0, 0.5, 1 ) # Direction");
    EXPECT_EQ(command.recordOrientation({std::numbers::pi, 0, 0}),
              u"lumo.construct.createOrientation(alpha=180, beta=0, gamma=0)");
    EXPECT_EQ(command.recordEnum(u"Side", u"Top", 1), u"lumo.construct.Side.Top");
    EXPECT_EQ(command.recordEnum(u"Side", u"Top", 2), u"");

    UnicodeString text;
    EXPECT_EQ(command.recordPoints({1, 2, 3, 4, 5, 6, 7}, 2, text, u" "), u"_pointList");
    EXPECT_EQ(text, u" _pointList = [\n     Point2D( 1000, 2000 ),\n     Point2D( 4000, 5000 )\n ]\n");
    text.remove();
    for (const char16_t* item : {u"a", u"", u"b", u"c"})
        command.recordPointList(u"items", item, text, u"");
    EXPECT_EQ(text, u"items = [\n    a,\n    b,\n    c\n]\n");

    const host::BoxBody box = addBox();
    EXPECT_EQ(command.recordPoint(store.addPoint(box.partId, {1, 2, 3}), 2), u"Point2D( 1000, 2000 )");
    hrl::HRLPointStruct point;
    EXPECT_OK(command.getPointData(box.vertexes[0], point));
    EXPECT_EQ(command.getPointData(box.faces[0], point).getMessageId(), 80003);
    host.faults().fail("getEntity", success());
    EXPECT_EQ(command.getPointData(box.vertexes[0], point).getMessageId(), 80003);
}

TEST_F(Script, IsPythonThatReadsAnyNameBack) {
    const UnicodeString name = u"a\") \\ \n\r\1ä import os #";
    const host::BoxBody box = addBox(name);
    box.body->setName(name);
    const auto frame = model.createByTypeName(TAV::coordSystemTypeName, name, model);

    recorder.setRecording(true);
    command.m_ustrCommandRecord = ustringFromString(listOf(box.edges));
    command.m_ustrCommandRecord += command.recordCoordinateSystems({frame->getEntityReference(), {}}, u"frames");
    command.recordPoints({1, 2, 3, 1e300, 5, 6}, 3, command.m_ustrCommandRecord, u"");
    ASSERT_OK(command.writeRecordToScript());
    ASSERT_OK(command.RecordImpl({{"radius", NVKAny_24_8(2.5)}, {"name", NVKAny_24_8(name)}}));
    ASSERT_OK(command.WriteToPythonFile());

    const TemporaryFolder folder;
    folder.write("script.py", recorder.script());
    folder.write("name", stringFromUString(name));
    const std::filesystem::path check = folder.write("check.py", R"(
import ast, pathlib
folder = pathlib.Path(__file__).parent
nodes = list(ast.walk(ast.parse((folder / "script.py").read_bytes())))
name = (folder / "name").read_bytes().decode()
texts = [node.value for node in nodes if isinstance(node, ast.Constant)]
assert texts.count(name) == 3 and "Model/" + name in texts, texts
assert sum(isinstance(node, ast.Attribute) and node.attr == "append" for node in nodes) == 1
)");
    EXPECT_EQ(std::system((PYTHON " '" + check.string() + "'").c_str()), 0) << recorder.script();
}

TEST_F(Script, IsWrittenOnlyWhileRecording) {
    command.m_ustrCommandRecord = u"first()";
    ASSERT_OK(command.writeRecordToScript());
    recorder.setRecording(true);
    EXPECT_THAT(command.WriteToPythonFile(), IsGenericFailure());

    GeomMacroRecord::setMacroWaiting(true);
    EXPECT_OK(command.RecordImpl({}));
    EXPECT_OK(command.WriteToPythonFile());
    EXPECT_OK(command.customizeBlankPrefix(2));
    EXPECT_OK(command.writeRecordToScript());
    EXPECT_OK(command.writeRecordToScript());
    GeomMacroRecord::setMacroWaiting(false);
    EXPECT_EQ(recorder.script(), "  first()\n");

    EXPECT_THROW(command.ReplayMacro({}), std::runtime_error);
    EXPECT_FALSE(command.isPlayingMacro());
}

TEST_F(Script, KeepsNamesAndRecorders) {
    EXPECT_EQ(command.getCurrentMacorObjectName(ObjectType::PolyData), u"polyData_1");
    EXPECT_EQ(command.getNewMacroObjectName(ObjectType::PolyData), u"polyData_2");
    EXPECT_EQ(command.getCurrentMacorObjectName(ObjectType::PolyData), u"polyData_2");
    EXPECT_EQ(command.getNewMacroObjectName(ObjectType::None), u"");
    EXPECT_EQ(command.getMacroObjectName(u"", ObjectType::Part), u"");

    Command other;
    for (const char* name : {"sketch", "EditSketchPoint"}) {
        Command::RegistCmd(name, &command);
        Command::RegistCmd(name, &other);
    }
    Command::RemoveAllSketchCmd();
    EXPECT_EQ(Command::FindGMR("sketch"), &command);
    EXPECT_EQ(Command::FindGMR("EditSketchPoint"), nullptr);
    Command::RemoveAllCmd();
}

TEST_F(Script, ReportsWhatTheLastOperationTouched) {
    const auto reported = [&](unsigned short flags) {
        NVKSequence<int> ids{-1};
        command.retrieveResultEntityVtkIds(flags, ids);
        return ids;
    };
    store.beginOperation();
    const host::BoxBody box = addBox();
    EXPECT_THAT(reported(Command::ResultCreated), IsEmpty());
    EXPECT_THAT(reported(Command::ResultFace), IsEmpty());
    EXPECT_THAT(reported(Command::ResultCreated | Command::ResultBody), ElementsAre(box.bodyId));

    store.beginOperation();
    store.remove(box.bodyId);
    EXPECT_THAT(reported(Command::ResultDeleted | Command::ResultFace), testing::UnorderedElementsAreArray(box.faces));
}

TEST_F(Script, ListsADatumPlaneByItsOwnLinesWithoutBreakingAGroup) {
    const host::BoxBody box = addBox();
    box.body->setName(u"A");
    const auto plane = model.create<Plane>(model);
    const CAEData::EntityReferenceSequence faces = command.convertHRLListToEntRefSequence({box.faces[0], box.faces[1]});
    const CAEData::EntityReferenceSequence references{faces[0], plane->getEntityReference(), faces[1]};

    EXPECT_EQ(stringFromUString(command.recordEntityList(references, u"all", u"List")),
              "all = lumo.List()\n"
              "p = getPart( pathName = \"p\\\"p\", p = p.p ) # p\n"
              "all.append( p )\n"
              "part_1 = lumo.getPart( pathName = \"Model/Bracket\" )\n"
              "solid_1 = part_1.getSolid( name = \"A\" )\n"
              "_ids = '" +
                  idOf(box.faces[0]) + ", " + idOf(box.faces[1]) +
                  "'\n"
                  "all.extend( solid_1.getFaces( ids = _ids ) )\n");
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
