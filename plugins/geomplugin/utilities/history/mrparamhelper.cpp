#include "plugins/geomplugin/utilities/history/mrparamhelper.h"

#include "platform/kernel/stringutility.h"

#include <charconv>
#include <limits>

namespace kyt::lumo::plugin::geometry {
namespace {

constexpr char fieldEnd = '_';
constexpr int decimals = 16;

void appendField(std::string& text, double value) {
    // The sign, the digits before the point, the point and the decimals.
    char field[1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + decimals];
    text.append(field, std::to_chars(field, std::end(field), value, std::chars_format::fixed, decimals).ptr);
    text += fieldEnd;
}

/// Takes the first field off `text`. `value` becomes the number that it begins with, or 0. False if it has no end.
template <class Number>
bool takeField(std::string_view& text, Number& value) {
    const std::size_t end = text.find(fieldEnd);
    if (end == text.npos)
        return false;
    std::string_view field = trimmed(text.substr(0, end));
    if (field.starts_with('+'))
        field.remove_prefix(1);
    value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

void MRParamHelper::FormatEntityListToHRLLongList(const CAEData::IEntityReferenceConstList& list,
                                                  hrl::HRLLongList& ids) {
    ids.clear();
    for (const CAEData::EntityReference& reference : CAEData::referencesOf(list))
        ids.push_back(static_cast<std::int32_t>(reference.privateId));
}

void MRParamHelper::FormatPointListToSequence64(const hrl::HRLPointList& points, NVKSequence<double>& values) {
    for (const hrl::HRLPointStruct& point : points)
        for (const double coordinate : {point.x, point.y, point.z})
            values.push_back(coordinate);
}

bool MRParamHelper::FormatSequence64ToPointList(const NVKSequence<double>& values, hrl::HRLPointList& points) {
    if (values.size() % 3 != 0)
        return false;
    for (std::size_t at = 0; at < values.size(); at += 3)
        points.push_back({values[at], values[at + 1], values[at + 2]});
    return true;
}

int MRParamHelper::FormatPointListToString(const hrl::HRLPointList& points, std::string& text) {
    text = std::to_string(points.size()) + fieldEnd;
    for (const hrl::HRLPointStruct& point : points)
        for (const double coordinate : {point.x, point.y, point.z})
            appendField(text, coordinate);
    return 0;
}

int MRParamHelper::FormatStringToPointList(const std::string& text, int start, hrl::HRLPointList& points) {
    std::string_view rest = std::string_view(text).substr(static_cast<std::size_t>(start));
    std::int64_t count = 0;
    if (!takeField(rest, count))
        return -1;
    for (hrl::HRLPointStruct point; count > 0; --count) {
        if (!takeField(rest, point.x) || !takeField(rest, point.y) || !takeField(rest, point.z))
            return -1;
        points.push_back(point);
    }
    return static_cast<int>(text.size() - rest.size());
}

} // namespace kyt::lumo::plugin::geometry
