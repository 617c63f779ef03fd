#pragma once

#include "platform/kernel/sequence.h"
#include "plugins/geomplugin/utilities/export.h"

#include <string>

namespace kyt::lumo::plugin::geometry::Utility {

/// Turns a `T`, or a list of them, into text for traces and logs. Lines end in "\r\n".
template <class T>
class GEOMUTIL_EXPORT GeomInfoBase {
public:
    GeomInfoBase() = default;
    GeomInfoBase(const GeomInfoBase&) = default;
    GeomInfoBase& operator=(const GeomInfoBase&) = default;
    virtual ~GeomInfoBase() = default;

    virtual std::string getInfo(const T& item) const = 0;

    /// Such as "EntityList[2]:{ [7,FACE] [8,FACE] }". A single item stands alone, and none gives "No Entity".
    virtual std::string getInfoOfList(const NVKSequence<T>& items) const {
        if (items.empty())
            return "No " + getDescInfo();
        if (items.size() == 1)
            return getInfo(items.front());
        return getDescInfo() + "List[" + std::to_string(items.size()) + "]:{" +
               joined(items, [this](const T& item) { return getInfo(item); }) + getSeparatorForList() + "}";
    }

    /// After how many items a list breaks its line.
    virtual int getNewLineNumForList() const { return 10; }
    virtual std::string getSeparatorForList() const { return " "; }

    /// What an item is called.
    virtual std::string getDescInfo() const = 0;

protected:
    /// The text of each item, after a separator and broken into lines.
    template <class TextOf>
    std::string joined(const NVKSequence<T>& items, TextOf textOf) const {
        const std::string separator = getSeparatorForList();
        const int itemsPerLine = getNewLineNumForList();
        std::string text;
        for (int itemsInLine = 0; const T& item : items) {
            text += separator + textOf(item);
            if (++itemsInLine == itemsPerLine) {
                text += "\r\n";
                itemsInLine = 0;
            }
        }
        return text;
    }
};

} // namespace kyt::lumo::plugin::geometry::Utility
