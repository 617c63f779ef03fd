// The input is the text of a mesh file.

#include "examples/mesh2facets/mshreader.h"
#include "fuzz/mainroad.h"
#include "fuzz/target.h"
#include "host/objectmodel/association.h"

void kyt::fuzz::tryInput(std::string_view input) {
    msh::Content content;
    // A refusal with FileError is a proper answer to a malformed text. Any other exception leaves
    // this function and counts as a finding.
    try {
        content = msh::parse(input, "input");
    } catch (const msh::FileError&) {
        return;
    }
    // Has to be worked out before the mesh is moved away below. `identifies` stays false, because
    // a file may hold any mesh.
    const Promise promise{.holdsCopies = holdsCopies(content.mesh)};
    MainRoad& road = lasting<MainRoad>();
    const MeshHandle mesh = road.addMesh(std::move(content.mesh));
    for (const auto& [tag, elements] : content.physicalGroups)
        host::addMaterial(*mesh.body, u"group", elements);
    road.travel(mesh, {.properties = true, .loads = true, .material = true}, promise);
}
