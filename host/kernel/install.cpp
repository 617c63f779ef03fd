#include "host/install.h"

#include "host/kernel/configuration.h"
#include "host/kernel/eventmanager.h"
#include "host/kernel/logger.h"
#include "host/kernel/systemutils.h"
#include "host/kernel/texttranslation.h"
#include "host/kernel/typeregistry.h"
#include "host/memoryhost.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {
namespace {

class KernelAccess final : public NVKImplements<Framework::NVKIKernelAccessInterface> {
public:
    KernelAccess(Framework::NVKIServiceProvider provider, Framework::Logger::NVKILogger logger)
        : m_provider(std::move(provider)), m_logger(std::move(logger)) {}

    void shutDown() { setKernelAccessInterface(nullptr); }

    NVKResult_24_8 getLogger(Framework::Logger::NVKILogger& logger) override {
        if (const auto fault = injectedFault(__func__))
            return *fault;
        logger = m_logger;
        return success();
    }

    Framework::NVKIServiceProvider getServiceProvider() override { return m_provider; }

private:
    Framework::NVKIServiceProvider m_provider;
    Framework::Logger::NVKILogger m_logger;
};

} // namespace

void installKernel(MemoryHost& host) {
    host.provide<ConfigurationManager>(ServiceName::configurationManager);
    host.provide<EventManager>(ServiceName::eventManager);
    host.provide<SystemUtils>(ServiceName::systemUtils);
    host.provide<TextTranslation>(ServiceName::textTranslation);
    host.provide<TypeRegistry>(ServiceName::typeRegistry);
    setKernelAccessInterface(host.add<KernelAccess>(host.share<ServiceProvider>(), host.add<Logger>()));
}

} // namespace kyt::host
