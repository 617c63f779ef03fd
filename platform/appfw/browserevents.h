#pragma once

#include "platform/appfw/entity.h"

// What the model browser listens to. Each of its tabs has an event domain: `EventDomain::entity` for the model and
// `EventDomain::studyManager` for the study.
namespace kyt::lumo::appfw {

namespace BrowserEvent {
inline constexpr std::int32_t nodeAdded = 1;     ///< With an `IEntity`.
inline constexpr std::int32_t nodeChanged = 2;   ///< With an `IEntity` or a `BrowserNodeUpdate`.
inline constexpr std::int32_t nodeRemoved = 3;   ///< With an `IEntity`.
inline constexpr std::int32_t nodesAdded = 9;    ///< With a `BrowserNodeList`.
inline constexpr std::int32_t nodesRemoved = 10; ///< With a `BrowserNodeRemoval`.
} // namespace BrowserEvent

using ParamPair = NVKNamedValue;

/// The value of the parameter "commandContext". Null for nodes that no running command accounts for.
struct CommandContext {
    NVKIService command;
};

struct BrowserNodeList {
    CAEData::IEntityReferenceConstList entities;
    NVKSequence<ParamPair> parameters;
};

/// Either list may be null.
struct BrowserNodeUpdate {
    /// Those of which anything may have changed.
    CAEData::IEntityReferenceConstList changedNodes;

    /// The attributes that `attributeNodes` have now.
    NVKSequence<ParamPair> parameters;
    CAEData::IEntityReferenceConstList attributeNodes;
};

/// Holds the entities themselves, as their references may lead nowhere by now.
struct BrowserNodeRemoval {
    IEntities entities;
    NVKSequence<ParamPair> parameters;
    std::int64_t reserved = 0;
};

} // namespace kyt::lumo::appfw
