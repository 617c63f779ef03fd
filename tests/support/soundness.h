#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kyt::lumo::plugin::geometry {

/// The first way in which the facet-body helper's topology breaks its guarantee, in words; nothing if it is sound.
/// It takes near-linear time and changes nothing. The guarantee:
///
/// - each surface element lies in exactly one face;
/// - a face's elements lie in its parent regions, and the facets of each region lie in exactly one of its faces;
/// - parent and child links are mutual, and lead only to objects of the helper's lists;
/// - a face's edges cover its whole border, also where an odd number of its sheets meet, and its other edges lie
///   inside it;
/// - where the elements of two faces of one region meet at an element edge on the border of one, both hold its edge;
/// - each loop that a face would hand to the geometry layer is a closed walk, and every edge on the face's border lies
///   in one of them;
/// - no two edges share an element edge, and each face has as many sides all along an edge of it;
/// - an open edge has a vertex at each end, and no edge has one elsewhere or passes through another;
/// - no object is listed twice;
/// - the indexes of nodes and elements agree with the objects.
std::optional<std::string> firstTopologyViolation();

inline testing::AssertionResult topologyIsSound() {
    const std::optional<std::string> violation = firstTopologyViolation();
    return violation ? testing::AssertionFailure() << *violation : testing::AssertionSuccess();
}

} // namespace kyt::lumo::plugin::geometry
