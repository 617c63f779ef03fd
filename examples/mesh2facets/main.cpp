// Recovers the faces, edges and vertexes of a mesh, and makes facet bodies of them.

#include "application/application.h"
#include "examples/mesh2facets/arguments.h"
#include "examples/mesh2facets/attributes.h"
#include "examples/mesh2facets/interruption.h"
#include "examples/mesh2facets/mshreader.h"
#include "examples/mesh2facets/mshwriter.h"
#include "examples/mesh2facets/progressbar.h"
#include "examples/mesh2facets/report.h"
#include "examples/mesh2facets/samplepart.h"
#include "examples/mesh2facets/topologyfile.h"
#include "examples/mesh2facets/tour.h"
#include "host/appfw/messagedisplay.h"
#include "host/objectmodel/meshbody.h"
#include "platform/kernel/exception.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

#include <chrono>
#include <iostream>
#include <sstream>

namespace kyt::mesh2facets {
namespace {

using namespace lumo::plugin::geometry;

enum ExitStatus { Done = 0, LibraryFailed = 1, BadInput = 2 };

class Stopwatch {
public:
    /// The seconds since the last lap, or since the start.
    double lap() {
        const Clock::time_point start = std::exchange(m_start, Clock::now());
        return std::chrono::duration<double>(m_start - start).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_start = Clock::now();
};

/// Raises a failure of the library in the words of the host's catalogue.
void check(const Application& application, const NVKResult_24_8& result) {
    if (result.isFailure())
        throw std::runtime_error(application.get<host::MessageDisplay>().describe(result));
}

void identify(const Application& application, const host::MeshHandle& mesh, const Arguments& arguments) {
    const ProgressBar bar(application.get<host::OperationProgress>());
    check(application, GeomFacetBodyHelper::instance().identifyBasicTopology(
                           mesh.reference, mesh.body, arguments.angle, arguments.vertexAngle,
                           /*identifyProperties=*/true, /*identifyLoads=*/true, /*identifyMaterial=*/true,
                           /*updateBySize=*/false, GeomIdentifiedOption::defaultSegmentationOption));
}

TopologyCounts countTopology() {
    GeomFacetBodyHelper& helper = GeomFacetBodyHelper::instance();
    return {helper.getRegions().size(), helper.getFaces().size(), helper.getEdges().size(),
            helper.getVertexes().size()};
}

/// Answers how many bodies it made. The library can't be stopped as it makes them, and leaves nothing behind.
std::size_t createBodies(const Application& application) {
    const msh::EndedBySignals unstoppable;
    lumo::appfw::IURCommandSeq commands;
    GeomNURBSCreationResult bodies;
    const GeomCreateFacetBodyResult creation = GeomFacetBodyHelper::instance().createFacetBody(
        /*analyticalFaces=*/false, /*createNurbs=*/false, /*nurbsAnalyticalFaces=*/false, /*nurbsOption=*/false,
        /*solidBody=*/true, commands, bodies);
    check(application, creation.result);
    return bodies.facetBodyIds.size();
}

/// Raises `msh::Interrupted` once a signal has asked the program to end, whatever the library answered.
Report convert(const Arguments& arguments) {
    // A target that can't be written is found before the work.
    std::optional<msh::Output> out;
    if (arguments.out)
        out.emplace(*arguments.out);

    Stopwatch stopwatch;
    auto [mesh, groups] = arguments.mesh ? msh::read(*arguments.mesh) : msh::Content{samplePart()};
    Report report{.source = arguments.mesh ? arguments.mesh->string() : "the built-in sample, a bearing housing",
                  .dimension = dimensionOf(mesh.elements.front().shape),
                  .elements = mesh.elements.size(),
                  .readSeconds = stopwatch.lap()};
    msh::stopIfInterrupted();

    const Application application;
    const host::MeshHandle part = host::addMesh(application, std::move(mesh));
    const Attributes attributes = arguments.mesh ? addMaterials(*part.body, groups) : addSampleAttributes(*part.body);
    groups.clear();
    msh::stopIfInterrupted();
    identify(application, part, arguments);
    msh::stopIfInterrupted();
    report.identified = countTopology();
    report.identifySeconds = stopwatch.lap();

    if (!arguments.mesh) {
        report.remarks = editUndoAndRedo(application);
        stopwatch.lap();
    }

    report.bodies = createBodies(application);
    msh::stopIfInterrupted();
    report.createSeconds = stopwatch.lap();

    report.created = countTopology();
    const auto remark = [&report](const Remarks& more) { std::ranges::copy(more, std::back_inserter(report.remarks)); };
    remark(whereTheyLanded(attributes, application.get<host::GeometryStore>()));
    if (!arguments.mesh)
        remark(highlightAndRecord(application));
    if (out)
        writeTopology(GeomFacetBodyHelper::instance(), *out);
    msh::stopIfInterrupted();
    return report;
}

/// Once a signal has asked the program to end, every way out is a cancel, whatever else went wrong.
ExitStatus complain(ExitStatus status, std::string reason) {
    if (msh::isInterrupted()) {
        status = LibraryFailed;
        reason = "cancelled";
    }
    std::ranges::replace(reason, '\n', ' ');
    std::cerr << "mesh2facets: " << reason << '\n';
    return status;
}

ExitStatus run(std::span<const char* const> words) {
    msh::noteInterruptions();
    try {
        const Arguments arguments = parseArguments(words);
        std::ostringstream text;
        if (!arguments.help.empty())
            text << arguments.help;
        else
            (arguments.json ? printJson : printSummary)(text, convert(arguments));
        msh::finishUninterrupted();
        if (!(std::cout << text.view()).flush())
            return complain(BadInput, "the standard output can't be written");
        return Done;
    } catch (const UsageError& error) {
        return complain(BadInput, error.what() + std::string("; usage: ") + usage);
    } catch (const msh::FileError& error) {
        return complain(BadInput, error.what());
    } catch (const std::exception& error) {
        return complain(LibraryFailed, error.what());
    } catch (const NVKException_24& error) {
        return complain(LibraryFailed, error.what());
    }
}

} // namespace
} // namespace kyt::mesh2facets

int main(int argc, char** argv) {
    return kyt::mesh2facets::run({argv + std::min(argc, 1), argv + argc});
}
