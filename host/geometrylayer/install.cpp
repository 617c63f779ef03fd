/*
 * Sets up the geometry layer in a memory host: one store, a query tool and a modify tool on it,
 * and a session that hands out both. The tools and the session share that store, so an id from one
 * means the same entity to the others. Callers get in through the session's server and the math
 * factory, which are provided under their service names.
 */
#include "host/install.h"

#include "host/geometrylayer/layersession.h"
#include "host/geometrylayer/modifytool.h"
#include "host/geometrylayer/querytool.h"
#include "host/memoryhost.h"
#include "platform/geometrylayer/utilityfactory.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

namespace {

class LayerServer final : public NVKImplements<hrl::NVKIHRLServerInterface> {
public:
    explicit LayerServer(hrl::NVKIHRLSession session) : m_session(std::move(session)) {}

    NVKResult_24_8 getActiveSession(hrl::NVKIHRLSession& session) override {
        if (const auto fault = injectedFault(__func__))
            return *fault;
        session = m_session;
        return success();
    }

private:
    hrl::NVKIHRLSession m_session;
};

class UtilityFactory final : public NVKImplements<hrl::NVKIHRLUtilityFactoryInterface> {
public:
    NVKResult_24_8 getMath(hrl::NVKIHRLMath& math) override {
        if (const auto fault = injectedFault(__func__))
            return *fault;
        math = makeService<NVKImplements<hrl::NVKIHRLMathInterface>>();
        return success();
    }
};

} // namespace

// The order follows what each constructor takes: both tools need the store, and the session needs
// the store and both tools.
void installGeometryLayer(MemoryHost& host) {
    const auto store = host.add<GeometryStore>();
    const auto queryTool = host.add<QueryTool>(store);
    const auto modifyTool = host.add<ModifyTool>(store);
    const auto session = host.add<LayerSession>(store, queryTool, modifyTool);
    host.provide<LayerServer>(ServiceName::geometryLayer, session);
    host.provide<UtilityFactory>(ServiceName::geometryUtility);
}

} // namespace kyt::host
