#include "examples/mesh2facets/mshreader.h"
#include "examples/mesh2facets/mshwriter.h"
#include "examples/shapes/shapes.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/testing.h"

#include <random>

namespace kyt::msh {
namespace {

using CAEData::ElementShape;
using host::MeshData;

// One mesh in both versions: a point, a line, a triangle and a quadrilateral.
const std::string version2 = R"($MeshFormat
2.2 0 8
$EndMeshFormat
$PhysicalNames
1
2 1 "$Nodes"
$EndPhysicalNames
$Nodes
5
1 0 0 0
2 1 0 0
18446744073709551615 2 0.5 -1e-3
4 1 1 0
5 0 1 0
$EndNodes
$Elements
4
1 15 2 0 1 1
7 2 2 1 1 2 18446744073709551615 4
2 1 0 1 2
3 3 4 1 1 1 -2 1 2 4 5
$EndElements
)";

const std::string version4 = R"($MeshFormat
4.1 0 8
$EndMeshFormat
$Nodes
2 5 1 18446744073709551615
0 1 0 1
1
0 0 0
2 1 1 4
2
18446744073709551615
4
5
1 0 0 0.1 0.2
2 0.5 -1e-3 0.1 0.2
1 1 0 0.1 0.2
0 1 0 0.1 0.2
$EndNodes
$Elements
4 4 1 7
0 1 15 1
1 1
1 1 1 1
2 1 2
2 1 2 1
7 2 18446744073709551615 4
2 1 3 1
3 1 2 4 5
$EndElements
)";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string errorOf(const std::function<void()>& action) {
    try {
        action();
        return "";
    } catch (const FileError& error) {
        return error.what();
    }
}

std::string errorOf(const std::string& text) {
    return errorOf([&] { parse(text, "a.msh"); });
}

TEST(MshReader, KeepsTheHighestDimensionOfEitherVersion) {
    for (const std::string& text : {version2, version4, replaced(version4, "\n", " \r\n\r\n")}) {
        const MeshData mesh = parse(text, "a.msh").mesh;
        ASSERT_THAT(mesh.nodes, SizeIs(5));
        EXPECT_EQ(mesh.nodes[2], (CAEData::NodeStruct{~u64{0}, {2, 0.5, -1e-3}}));
        EXPECT_THAT(mesh.elements, ElementsAre(CAEData::ElementStruct{7, ElementShape::Triangle, 3, 0},
                                               CAEData::ElementStruct{3, ElementShape::Quadrilateral, 4, 3}));
        EXPECT_THAT(mesh.connectivity, ElementsAre(2, ~u64{0}, 4, 1, 2, 4, 5));
    }
}

TEST(MshReader, PutsTheMidSideNodesOfSolidsInTheHostsOrder) {
    // The file names the node between the corners a and b "1ab", in the order of the format's manual.
    const std::pair<int, std::string> solids[] = {
        {11, "0 1 2 3 101 112 102 103 123 113"},
        {18, "0 1 2 3 4 5 101 102 103 112 114 125 134 135 145"},
        {17, "0 1 2 3 4 5 6 7 101 103 104 112 115 123 126 137 145 147 156 167"},
    };
    std::string head = "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n200\n";
    for (int node = 0; node < 200; ++node)
        head += std::to_string(node) + " 0 0 0\n";

    for (const auto& [type, nodes] : solids) {
        std::string file = head;
        file += "$EndNodes\n$Elements\n1\n1 " + std::to_string(type) + " 0 " + nodes + "\n$EndElements";
        const MeshData mesh = parse(file, "").mesh;
        std::size_t next = cornerCountOf(mesh.elements[0].shape);
        for (const auto& [a, b] : shapes::edgesOf(mesh.elements[0].shape))
            EXPECT_EQ(mesh.connectivity[next++], 100 + 10 * std::min(a, b) + std::max(a, b)) << type;
    }
}

TEST(MshReader, NamesLineAndReasonOfADamage) {
    const struct {
        const std::string& text;
        std::string from;
        std::string to;
        std::string message;
    } cases[] = {
        {version2, "2.2 0", "2.2 1", "a.msh:2: binary files are not supported"},
        {version2, "2.2 0", "3\x1b 0", "a.msh:2: the version \"3?\" is not supported, only 2.2 and 4.1 are"},
        {version2, "$Nodes\n5", "$Nodes\n4", "a.msh:14: expected $EndNodes, found \"5 0 1 0\""},
        {version2, "$Nodes\n5", "$Nodes\n99999999999999999", "a.msh:15: expected a node id, found \"$EndNodes\""},
        {version2, "4 1 1 0", "2 1 1 0", "a.msh:13: node 2 is repeated"},
        {version2, "4 1 1 0", "4 1 nan 0", "a.msh:13: a coordinate is not finite"},
        {version2, "4 1 1 0", "4 1 1 1e999", "a.msh:13: expected a finite coordinate, found \"1e999\""},
        {version2, "2 1 0 1 2", "2 1 0 1 3", "a.msh:20: node 3 is unknown"},
        {version2, "2 1 0 1 2", "7 1 0 1 2", "a.msh:20: element 7 is repeated"},
        {version2, "2 1 0 1 2", "2 7 0 1 2", "a.msh:20: the element type 7 is not supported"},
        {version2, "2 1 0 1 2", "2 1 0 1", "a.msh:20: expected a node id, found the end of the line"},
        {version2, "2 1 0 1 2", "2 1 0 1 2 4", "a.msh:20: expected the end of the line, found \"4\""},
        {version2, "$EndElements\n", "", "a.msh:21: the file ends where $EndElements should follow"},
        {version2, "Elements", "Other", "a.msh:22: the file has no lines, surface elements or solid elements"},
        {version4, "Nodes", "Other", "a.msh:19: $Elements must come once, after $Nodes"},
        {version4, "4 4 1 7", "4 5 1 7", "a.msh:20: the count is 5, but the blocks hold 4"},
    };
    for (const auto& [text, from, to, message] : cases)
        EXPECT_EQ(errorOf(replaced(text, from, to)), message);
}

TEST(MshReader, RefusesEveryCutAndSurvivesAnyNoise) {
    std::mt19937 random(1);
    const std::string noise = "0123456789 \n$-.e";
    for (const std::string& text : {version2, version4}) {
        for (std::size_t length = 0; length + 1 < text.size(); ++length)
            EXPECT_THAT(errorOf(text.substr(0, length)), testing::StartsWith("a.msh:")) << length;

        for (int round = 0; round < 2000; ++round) {
            std::string damaged = text;
            damaged.replace(random() % text.size(), random() % 3, random() % 3, noise[random() % noise.size()]);
            EXPECT_THAT(errorOf(damaged), testing::Not(HasSubstr("\n")));
        }
    }
}

TEST(MshReader, ReadsAFileAsItParsesItsText) {
    // Lines of many lengths, up to the longest there may be, cross the pieces in which the file is read.
    std::mt19937 random(1);
    std::string comments = "$Comments\n" + std::string(longestLine, 'x') + '\n';
    while (comments.size() < 3 * longestLine)
        comments += std::string(random() % 100'000, 'y') + '\n';
    comments += "$EndComments\n";

    const TemporaryFolder folder;
    for (const std::string& text : {version2, version4}) {
        const std::string whole = replaced(text, "$EndMeshFormat\n", "$EndMeshFormat\n" + comments);
        const Content parsed = parse(whole, "a.msh");
        const Content read = msh::read(folder.write("a.msh", whole));
        EXPECT_EQ(read.mesh.nodes, parsed.mesh.nodes);
        EXPECT_EQ(read.mesh.connectivity, parsed.mesh.connectivity);
        EXPECT_EQ(read.physicalGroups, parsed.physicalGroups);

        const std::string tooLong = replaced(whole, "$EndComments", std::string(longestLine + 1, 'z'));
        const std::size_t line = std::ranges::count(whole.substr(0, whole.find("$EndComments")), '\n') + 1;
        const std::string message = ":" + std::to_string(line) + ": the line is longer than 1048576 characters";
        EXPECT_EQ(errorOf(tooLong), "a.msh" + message);
        const auto file = folder.write("long.msh", tooLong);
        EXPECT_EQ(errorOf([&] { msh::read(file); }), file.string() + message);
    }
}

TEST(MshWriter, ReplacesAFileOnlyByACompleteOneThatReadsBackExactly) {
    const MeshData mesh = shapes::quadratic(shapes::can(7));
    Writer writer;
    for (const auto& node : mesh.nodes)
        writer.addNode(node.id, node.location);
    for (const auto& element : mesh.elements)
        writer.addElement(2, 1, mesh.nodesOf(element));

    const TemporaryFolder folder;
    const auto file = folder.write("out.msh", "old");
    writer.save(file);
    EXPECT_EQ(read(file).mesh.nodes, mesh.nodes);
    EXPECT_EQ(read(file).mesh.connectivity, mesh.connectivity);

    const auto occupied = folder.write("occupied/file", "").parent_path();
    EXPECT_THAT(errorOf([&] { writer.save(occupied); }), HasSubstr("occupied: can't be written"));
    EXPECT_THAT(errorOf([&] { read(occupied); }), HasSubstr("occupied: can't be read"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

} // namespace
} // namespace kyt::msh
