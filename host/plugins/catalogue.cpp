/*
 * Holds the English texts for two sets of message ids and copies them into text tables. The
 * geometry plug-in and the geometry layer number their messages separately, so each set has an
 * array and a function of its own, and the caller decides which table receives which set. Nothing
 * is looked up or formatted here: a text reaches the table exactly as it is written below.
 */
#include "host/plugins/catalogue.h"

#include "host/kernel/texttranslation.h"

namespace kyt::host {
namespace {

// The pointers refer to string literals, which live as long as the program, so an entry owns
// nothing and the arrays can be built at compile time.
struct Entry {
    std::int32_t id;
    const char* text;
};

// The ids are in ascending order, which makes a repeated one easy to spot; nothing here checks for
// repeats. A number in braces marks a place for a value: 80001 has three of them and 87033 has
// two. A reworded text should keep these numbers, since it is the number, and not the position in
// the sentence, that names the value.
constexpr Entry geomPluginMessages[] = {
    {60941, "Transform"},
    {80001, "{0} (line {1} of {2})"},
    {80003, "The operation was given an argument that it can't work with."},
    {80004, "The service {0} is not available."},
    {82003, "Instructions can't be shown at the mouse pointer."},
    {84039, "The file has been imported already, and no further part of it was chosen."},
    {85009, "The 3-D display is not available."},
    {85045, "The geometry is not valid."},
    {85046, "The result would intersect itself."},
    {85048, "The geometry operation failed."},
    {85074, "The faceted geometry can now be edited."},
    {87007, "The geometry can't be queried, because no geometry session is open."},
    {87033, "The geometry layer raised an exception: {0} {1}"},
    {87042, "The geometry kernel failed, and the model may be damaged."},
    {87043, "Geometry kernel failure"},
    {87044, "Save your work under a new name and restart the application."},
    {87045, "OK"},
    {87046, "Face pairs"},
    {87047, "This operation deletes a group of face pairs. Do you want to continue?"},
    {87048, "Continue"},
    {87049, "Cancel"},
    {87050, "The geometry operation was interrupted."},
    {90202, "Faceted geometry"},
    {139029, "The file can't be read."},
    {139030, "The format of the file is not supported."},
    {139032, "The file holds no geometry."},
    {139038, "This version of the file's format is not supported."},
    {152001, "The operation needs a session, a view or a model that is not available."},
    {160004, "The import made no instance of the part."},
    {162204, "The geometry operation failed. Check the selected geometry and try again."},
    {183006, "No face, edge or vertex was found in the mesh."},
    {183009, "Some nodes on the surface of the mesh have no location."},
    {183010, "The identification of the topology was cancelled."},
    {183011, "The mesh belongs to a body that is not faceted."},
    {183012, "The mesh no longer matches the geometry that it is associated with."},
    {183413, "Collecting the mesh data."},
    {183414, "Identifying the attributes."},
    {183415, "Identifying the faces."},
    {183416, "Refining the faces by size."},
    {183417, "The topology has been identified."},
    {183434, "The edge can't be removed, because it borders a face that is shared with another mesh."},
    {183435, "The vertex can't be removed, because only one of its edges is shared with another mesh."},
    {183436, "The faces can't be merged, because only one of them is shared with another mesh."},
    {183451, "Reading the associated geometry."},
    {183452, "Identifying the topology from the associated geometry."},
    {183617, "The mesh has been deleted."},
    {183621, "No body can be made, because the mesh holds duplicated elements."},
    {183624, "The surface of the solid mesh does not close to a solid body."},
    {183625, "The mesh has a faceted body already, and its topology has not been edited."},
};

// Some of these conditions have a counterpart above under another id. The unsupported format, for
// example, is 6803 here and 139030 there, with the same words, so a change of wording has to be
// made in both places.
constexpr Entry geometryLayerMessages[] = {
    {26, "The geometry is not valid."},
    {27, "The geometry intersects itself."},
    {28, "The operation was interrupted."},
    {200, "The geometry kernel failed."},
    {6801, "The file can't be found."},
    {6802, "The file can't be opened."},
    {6803, "The format of the file is not supported."},
    {6804, "This version of the file's format is not supported."},
    {9005, "The file holds no geometry."},
    {29001, "The mesh repeats an id, or names a node or an element that it lacks."},
    {29002, "The faces, edges and vertexes don't fit together."},
    {29008, "The facets don't form a valid face."},
    {29013, "The faces don't form a valid body."},
};

} // namespace

// Adds the entries in the order of the array, one call for each id.
void addGeomPluginMessages(TextTable& table) {
    for (const auto& [id, text] : geomPluginMessages)
        table.add(id, text);
}

// Kept apart from the plug-in's messages so that a code of the layer, such as 26, can be given a
// table where only the layer's numbering counts.
void addGeometryLayerMessages(TextTable& table) {
    for (const auto& [id, text] : geometryLayerMessages)
        table.add(id, text);
}

} // namespace kyt::host
