#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::hrl {

/// The layer's maths. The library only hands it on.
class NVKIHRLMathInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIHRLMath";
};
using NVKIHRLMath = NVKSmartPointer<NVKIHRLMathInterface>;

/// The service "kyt.lumo.hrl.HRLUtility".
class NVKIHRLUtilityFactoryInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIHRLUtilityFactory";

    virtual NVKResult_24_8 getMath(NVKIHRLMath& math) = 0;
};
using NVKIHRLUtilityFactory = NVKSmartPointer<NVKIHRLUtilityFactoryInterface>;

} // namespace kyt::lumo::hrl
