#include "plugins/geomplugin/utilities/framework/tavcompare.h"

namespace kyt::lumo::plugin::geometry {

namespace {

CAEData::GUIDDATA guidOf(const TAV::ITAVObject& object) {
    return object ? object->getGuid() : CAEData::GUIDDATA();
}

} // namespace

bool TAVCompare::lessThan(const TAV::ITAVObject& a, const TAV::ITAVObject& b) {
    return guidOf(a) < guidOf(b);
}

bool TAVCompare::equals(const TAV::ITAVObject& a, const TAV::ITAVObject& b) {
    return a && a->isEqual(b);
}

} // namespace kyt::lumo::plugin::geometry
