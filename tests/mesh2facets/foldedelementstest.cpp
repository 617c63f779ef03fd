#include "examples/mesh2facets/mshreader.h"
#include "tests/support/testing.h"

namespace kyt::msh {
namespace {

std::string withElement(const std::string& element) {
    return "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n6\n1 0 0 0\n2 2 0 0\n3 0 2 0\n4 1 0 0\n5 1 1 0\n6 0 1 0\n"
           "$EndNodes\n$Elements\n1\n" +
           element + "\n$EndElements\n";
}

std::string errorOf(const std::string& text) {
    try {
        parse(text, "a.msh");
        return "";
    } catch (const FileError& error) {
        return error.what();
    }
}

// The program refuses such a file as damaged, at the line of the element, rather than have the library refuse it.
TEST(MshReader, RefusesAQuadraticElementThatFoldsAMidSideNodeOntoItsOwnNodes) {
    const std::string reason =
        "a.msh:15: element 7 puts a mid-side node on one of its corners or on another of its edges";
    for (const std::string element : {"7 8 0 1 2 1", "7 8 0 1 2 2", "7 9 0 1 2 3 4 5 1", "7 9 0 1 2 3 4 4 6"})
        EXPECT_EQ(errorOf(withElement(element)), reason) << element;

    EXPECT_EQ(errorOf(withElement("7 9 0 1 2 3 4 5 6")), "");
    EXPECT_EQ(errorOf(withElement("7 9 0 1 1 3 1 5 6")), "") << "a side collapsed onto a corner is no fold";
}

} // namespace
} // namespace kyt::msh
