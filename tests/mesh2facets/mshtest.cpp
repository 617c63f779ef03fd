/*
 * Checks the reader and writer of mesh files in memory and on disk, and then the whole program as
 * a child process. Two texts describe one mesh in versions 2.2 and 4.1 of the format, and most
 * reader tests change, cut or pad them and compare the error text. The program tests run it
 * through a shell where redirections matter, or through RunningProgram where a signal has to reach
 * it at a chosen moment. Files are written to temporary folders, whose listings show whether a
 * draft was left behind.
 */
#include "examples/mesh2facets/mshreader.h"
#include "examples/mesh2facets/mshwriter.h"
#include "examples/shapes/shapes.h"
#include "tests/support/childprocess.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/testing.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace kyt::msh {
namespace {

using CAEData::ElementShape;
using host::MeshData;

// One mesh in both versions: a point, a line, a triangle and a quadrilateral.
const std::string version2 = R"($MeshFormat
2.2 0 8
$EndMeshFormat
$PhysicalNames
1
2 1 "$Nodes"
$EndPhysicalNames
$Nodes
5
1 0 0 0
2 1 0 0
18446744073709551615 2 0.5 -1e-3
4 1 1 0
5 0 1 0
$EndNodes
$Elements
4
1 15 2 0 1 1
7 2 2 1 1 2 18446744073709551615 4
2 1 0 1 2
3 3 4 1 1 1 -2 1 2 4 5
$EndElements
)";

// The nodes come in blocks here, first the ids of a block and then its coordinates. The second
// block is flagged as parametric, so each of its lines ends with two more numbers, 0.1 and 0.2,
// that the reader has to pass over. The section heads give the counts of blocks and entries and
// the lowest and highest id.
const std::string version4 = R"($MeshFormat
4.1 0 8
$EndMeshFormat
$Nodes
2 5 1 18446744073709551615
0 1 0 1
1
0 0 0
2 1 1 4
2
18446744073709551615
4
5
1 0 0 0.1 0.2
2 0.5 -1e-3 0.1 0.2
1 1 0 0.1 0.2
0 1 0 0.1 0.2
$EndNodes
$Elements
4 4 1 7
0 1 15 1
1 1
1 1 1 1
2 1 2
2 1 2 1
7 2 18446744073709551615 4
2 1 3 1
3 1 2 4 5
$EndElements
)";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text. Otherwise a replacement that contains the
    // searched text, such as "\n" by " \r\n\r\n", would never end. An empty `from` isn't allowed
    // for the same reason.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Answers an empty text if the action succeeds. Exceptions other than FileError pass through and
// fail the test, so damage must be reported by that class alone.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
        return "";
    } catch (const FileError& error) {
        return error.what();
    }
}

std::string errorOf(const std::string& text) {
    return errorOf([&] { parse(text, "a.msh"); });
}

TEST(MshReader, KeepsTheHighestDimensionOfEitherVersion) {
    // The third text has a blank and a carriage return at the end of each line and an empty line
    // after it, none of which may change the mesh.
    for (const std::string& text : {version2, version4, replaced(version4, "\n", " \r\n\r\n")}) {
        const MeshData mesh = parse(text, "a.msh").mesh;
        ASSERT_THAT(mesh.nodes, SizeIs(5));
        EXPECT_EQ(mesh.nodes[2], (CAEData::NodeStruct{~u64{0}, {2, 0.5, -1e-3}}));
        // The last two numbers of an element are its node count and where its nodes start in the
        // connectivity: the triangle takes 3 from 0, the quadrilateral 4 from 3. The point and the
        // line are gone, as surfaces are the highest dimension here.
        EXPECT_THAT(mesh.elements, ElementsAre(CAEData::ElementStruct{7, ElementShape::Triangle, 3, 0},
                                               CAEData::ElementStruct{3, ElementShape::Quadrilateral, 4, 3}));
        EXPECT_THAT(mesh.connectivity, ElementsAre(2, ~u64{0}, 4, 1, 2, 4, 5));
    }
}

TEST(MshReader, PutsTheMidSideNodesOfSolidsInTheHostsOrder) {
    // The file names the node between the corners a and b "1ab", in the order of the format's manual.
    const std::pair<int, std::string> solids[] = {
        {11, "0 1 2 3 101 112 102 103 123 113"},
        {18, "0 1 2 3 4 5 101 102 103 112 114 125 134 135 145"},
        {17, "0 1 2 3 4 5 6 7 101 103 104 112 115 123 126 137 145 147 156 167"},
    };
    // Ids 0 to 199 all exist, so the mid-side nodes can have ids that name their edge: the node
    // between corners 2 and 3 is 100 + 10 * 2 + 3 = 123.
    std::string head = "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n200\n";
    for (int node = 0; node < 200; ++node)
        head += std::to_string(node) + " 0 0 0\n";

    for (const auto& [type, nodes] : solids) {
        std::string file = head;
        file += "$EndNodes\n$Elements\n1\n1 " + std::to_string(type) + " 0 " + nodes + "\n$EndElements";
        const MeshData mesh = parse(file, "").mesh;
        // The corners come first in the connectivity, and the mid-side nodes follow in the order
        // of edgeCornersOf. An edge may list its corners either way round, hence the minimum and
        // maximum below.
        std::size_t next = cornerCountOf(mesh.elements[0].shape);
        for (const auto& [a, b] : CAEData::edgeCornersOf(mesh.elements[0].shape))
            EXPECT_EQ(mesh.connectivity[next++], 100 + 10 * std::min(a, b) + std::max(a, b)) << type;
    }
}

TEST(MshReader, NamesLineAndReasonOfADamage) {
    const struct {
        const std::string& text;
        std::string from;
        std::string to;
        std::string message;
    } cases[] = {
        {version2, "2.2 0", "2.2 1", "a.msh:2: binary files are not supported"},
        {version2, "2.2 0", "3\x1b 0", "a.msh:2: the version \"3?\" is not supported, only 2.2 and 4.1 are"},
        {version2, "$Nodes\n5", "$Nodes\n4", "a.msh:14: expected $EndNodes, found \"5 0 1 0\""},
        {version2, "$Nodes\n5", "$Nodes\n99999999999999999", "a.msh:15: expected a node id, found \"$EndNodes\""},
        {version2, "4 1 1 0", "2 1 1 0", "a.msh:13: node 2 is repeated"},
        {version2, "4 1 1 0", "4 1 nan 0", "a.msh:13: a coordinate is not finite"},
        {version2, "4 1 1 0", "4 1 1 1e999", "a.msh:13: expected a finite coordinate, found \"1e999\""},
        {version2, "2 1 0 1 2", "2 1 0 1 3", "a.msh:20: node 3 is unknown"},
        {version2, "2 1 0 1 2", "7 1 0 1 2", "a.msh:20: element 7 is repeated"},
        {version2, "2 1 0 1 2", "2 7 0 1 2", "a.msh:20: the element type 7 is not supported"},
        {version2, "2 1 0 1 2", "2 1 0 1", "a.msh:20: expected a node id, found the end of the line"},
        {version2, "2 1 0 1 2", "2 1 0 1 2 4", "a.msh:20: expected the end of the line, found \"4\""},
        {version2, "$EndElements\n", "", "a.msh:21: the file ends where $EndElements should follow"},
        {version2, "Elements", "Other", "a.msh:22: the file has no lines, surface elements or solid elements"},
        {version4, "Nodes", "Other", "a.msh:19: $Elements must come once, after $Nodes"},
        {version4, "4 4 1 7", "4 5 1 7", "a.msh:20: the count is 5, but the blocks hold 4"},
    };
    for (const auto& [text, from, to, message] : cases)
        EXPECT_EQ(errorOf(replaced(text, from, to)), message);
}

TEST(MshReader, RefusesEveryCutAndSurvivesAnyNoise) {
    std::mt19937 random(1);
    // Made of characters the format itself uses, so that damaged texts often get past the first
    // checks.
    const std::string noise = "0123456789 \n$-.e";
    for (const std::string& text : {version2, version4}) {
        // The cut that takes away just the final line break is left out, because the file is still
        // complete without it.
        for (std::size_t length = 0; length + 1 < text.size(); ++length)
            EXPECT_THAT(errorOf(text.substr(0, length)), testing::StartsWith("a.msh:")) << length;

        // Noise may well leave a valid file, so success is accepted too. What counts is that
        // nothing but a FileError comes out and that its message stays on one line. The fixed seed
        // repeats the same damages in every run.
        for (int round = 0; round < 2000; ++round) {
            std::string damaged = text;
            damaged.replace(random() % text.size(), random() % 3, random() % 3, noise[random() % noise.size()]);
            EXPECT_THAT(errorOf(damaged), testing::Not(HasSubstr("\n")));
        }
    }
}

TEST(MshReader, ReadsAFileAsItParsesItsText) {
    // Lines of many lengths, up to the longest there may be, cross the pieces in which the file is read.
    std::mt19937 random(1);
    // The first line has exactly the permitted length and must be accepted. The text grows to at
    // least three times that length, so it can't be taken in as a single line's worth.
    std::string comments = "$Comments\n" + std::string(longestLine, 'x') + '\n';
    while (comments.size() < 3 * longestLine)
        comments += std::string(random() % 100'000, 'y') + '\n';
    comments += "$EndComments\n";

    const TemporaryFolder folder;
    for (const std::string& text : {version2, version4}) {
        // The comments go in right behind the format section, which pushes the whole mesh behind
        // them. A mistake at the joints of the pieces would change the nodes or elements read.
        const std::string whole = replaced(text, "$EndMeshFormat\n", "$EndMeshFormat\n" + comments);
        const Content parsed = parse(whole, "a.msh");
        const Content read = msh::read(folder.write("a.msh", whole));
        EXPECT_EQ(read.mesh.nodes, parsed.mesh.nodes);
        EXPECT_EQ(read.mesh.connectivity, parsed.mesh.connectivity);
        EXPECT_EQ(read.physicalGroups, parsed.physicalGroups);

        // One character over the limit, in place of the line that closes the comments. That line's
        // number is one more than the number of line breaks ahead of it.
        const std::string tooLong = replaced(whole, "$EndComments", std::string(longestLine + 1, 'z'));
        const std::size_t line = std::ranges::count(whole.substr(0, whole.find("$EndComments")), '\n') + 1;
        const std::string message = ":" + std::to_string(line) + ": the line is longer than 1048576 characters";
        EXPECT_EQ(errorOf(tooLong), "a.msh" + message);
        // Text and file must fail at the same line with the same words; only the name in front
        // differs.
        const auto file = folder.write("long.msh", tooLong);
        EXPECT_EQ(errorOf([&] { msh::read(file); }), file.string() + message);
    }
}

TEST(MshWriter, ReplacesAFileOnlyByACompleteOneThatReadsBackExactly) {
    const MeshData mesh = shapes::quadratic(shapes::can(7));
    Writer writer;
    for (const auto& node : mesh.nodes)
        writer.addNode(node.id, node.location);
    for (const auto& element : mesh.elements)
        writer.addElement(2, 1, mesh.nodesOf(element));

    const TemporaryFolder folder;
    // A file is there already, so saving has to replace its content.
    const auto file = folder.write("out.msh", "old");
    writer.save(file);
    // The nodes are compared exactly, so the writer must put out enough digits for every
    // coordinate to come back as the same number.
    EXPECT_EQ(read(file).mesh.nodes, mesh.nodes);
    EXPECT_EQ(read(file).mesh.connectivity, mesh.connectivity);

    // The path is that of a folder, which can neither be replaced by a file nor read as one.
    const auto occupied = folder.write("occupied/file", "").parent_path();
    EXPECT_THAT(errorOf([&] { writer.save(occupied); }), HasSubstr("occupied: can't be written"));
    EXPECT_THAT(errorOf([&] { read(occupied); }), HasSubstr("occupied: can't be read"));
    // Only out.msh and the folder "occupied" remain; the failed save left no draft.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

namespace fs = std::filesystem;

// This has to be an absolute path: both ways of starting the program change to the temporary
// folder first, and a relative path would then be looked up there.
const std::string program = MESH2FACETS;

/// Writes `mesh`, whose elements all have `dimension`, as a file of the format.
fs::path writeMesh(const TemporaryFolder& folder, const fs::path& name, const MeshData& mesh, int dimension) {
    Writer writer;
    for (const auto& node : mesh.nodes)
        writer.addNode(node.id, node.location);
    for (const auto& element : mesh.elements)
        writer.addElement(dimension, 1, mesh.nodesOf(element));
    const fs::path file = folder.path() / name;
    writer.save(file);
    return file;
}

/// Runs the program through the shell, in `folder`, with the arguments and redirections of `command`.
ChildOutcome runInShell(const TemporaryFolder& folder, const std::string& command) {
    // The shell receives the program as $0 and the folder as $1, so neither needs quoting within
    // the script. The command is pasted in as it is, for its redirections to work. Through exec
    // the program takes the place of the shell, and its exit code is the one reported.
    return runChild("/bin/sh", {"sh", "-c", "cd \"$1\" && exec \"$0\" " + command, program, folder.path()}, {});
}

std::vector<std::string> namesIn(const TemporaryFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, but the tests compare with a fixed one.
    std::ranges::sort(names);
    return names;
}

/// The program, started in `folder` with its standard output and error in the files "stdout" and "stderr" there, and
/// not waited for. It is killed if it still runs when this ends.
class RunningProgram {
public:
    RunningProgram(const TemporaryFolder& folder, const std::vector<std::string>& arguments) : m_folder(folder) {
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers refer to the strings in `words`, which must neither change nor go away
        // until the program is started. The extra place is for the null that ends the list.
        argv.reserve(words.size() + 1);
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        // The child gets an empty environment, so no locale or other setting of the test run can
        // alter its messages.
        char* environment[] = {nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the order they are added. The folder must be entered before the two
        // files are opened, because their names are relative.
        posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // posix_spawn returns its error instead of setting errno. If it fails, the constructor
        // throws, and the destructor doesn't run for a child that never existed.
        const int error = posix_spawn(&m_child, program.c_str(), &actions, nullptr, argv.data(), environment);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::system_error(error, std::generic_category(), "cannot start " + program);
    }
    // Two objects for one child would both kill it and wait for it.
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram() {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            // The wait after the kill collects the child, which would otherwise stay in the
            // process table until the tests end.
            waitFor(0);
        }
    }

    // Call this only while the child hasn't been waited for. Afterwards m_child is -1, and kill
    // would take that as every process it may signal. A child that has ended but wasn't waited for
    // still keeps its number, so the signal can't reach a stranger.
    void signal(int signal) const { ::kill(m_child, signal); }

    /// Waits until it catches `signal`, as the system tells, or ends. False if it ended.
    bool waitUntilItCatches(int signal) {
        const std::string status = "/proc/" + std::to_string(m_child) + "/status";
        while (!hasEnded()) {
            std::ifstream in(status);
            // The line holds a hexadecimal mask in which bit signal - 1 stands for a signal with a
            // handler. SIGTERM is 15, so its bit is 14, the mask 4000.
            for (std::string line; std::getline(in, line);)
                if (line.starts_with("SigCgt:") && (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0)
                    return true;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return false;
    }

    /// Whether it has ended; it is then waited for.
    bool hasEnded() { return m_child < 0 || waitFor(WNOHANG); }

    /// Waits for its end and answers how it ended.
    ChildOutcome outcome() {
        waitFor(0);
        // The two files are joined, standard output first, whatever the order in which the program
        // wrote them. Asking again after the end is fine, because m_status is kept.
        ChildOutcome outcome{.output = m_folder.read("stdout") + m_folder.read("stderr")};
        if (WIFSIGNALED(m_status))
            outcome.signal = WTERMSIG(m_status);
        else
            outcome.exitCode = WEXITSTATUS(m_status);
        return outcome;
    }

private:
    // Waits with the options 0, or just looks with WNOHANG, and answers whether the child has been
    // collected. From then on m_child is -1, so the child is neither waited for nor killed a
    // second time.
    bool waitFor(int options) {
        if (m_child < 0)
            return true;
        pid_t ended = 0;
        // A signal to the test itself can interrupt the wait, which is then simply repeated.
        while ((ended = ::waitpid(m_child, &m_status, options)) < 0 && errno == EINTR) {
        }
        if (ended == m_child)
            m_child = -1;
        return m_child < 0;
    }

    // Only a reference, so the folder must outlive this object; outcome() reads the two files from
    // it.
    const TemporaryFolder& m_folder;
    // Is -1 until the child is started and again once it has been waited for.
    pid_t m_child = -1;
    int m_status = 0;
};

/// A mesh whose topology takes a second or two to find and a file of tens of megabytes to write.
fs::path slowMesh(const TemporaryFolder& folder) {
    return writeMesh(folder, "plate.msh", shapes::quadPlate(700, 700), 2);
}

TEST(Program, WritesWhatIsNoFileOfItsOwnInPlace) {
    const TemporaryFolder folder;
    writeMesh(folder, "box.msh", shapes::boxShell(2), 2);
    // This run to an ordinary file supplies the text with which the outputs below are compared.
    ASSERT_TRUE(runInShell(folder, "box.msh --out box-topology.msh").exitedWith(0));
    const std::string topology = folder.read("box-topology.msh");
    ASSERT_THAT(topology, testing::StartsWith("$MeshFormat\n"));

    // The descriptor that the shell opened is written, and what the program prints follows on.
    const std::string earlier = "an earlier line\n";
    for (const std::string command :
         {"box.msh --out /dev/stdout >> log", "box.msh --out /dev/fd/3 3>>log", "box.msh --out /dev/stdout > log"}) {
        // Written anew for each command, so that one case doesn't see the output of another.
        folder.write("log", earlier);
        const fs::file_status before = fs::status(folder.path() / "log");
        const ChildOutcome outcome = runInShell(folder, command);
        EXPECT_TRUE(outcome.exitedWith(0)) << command << ": " << outcome.output;
        const std::string log = folder.read("log");
        // A single ">" makes the shell empty the log before the program starts, while ">>" keeps
        // the earlier line.
        const std::string kept = command.ends_with(" > log") ? "" : earlier;
        EXPECT_THAT(log, testing::StartsWith(kept + topology)) << command;
        // With /dev/fd/3 the report goes to standard output, not to the log, so only the other two
        // commands have it there behind the topology.
        if (command.starts_with("box.msh --out /dev/stdout")) {
            EXPECT_THAT(log.substr(kept.size() + topology.size()), HasSubstr("1 facet body")) << command;
        }
        // Had the log been replaced by a new file, its permissions could differ, and a draft could
        // show in the listing below.
        EXPECT_EQ(fs::status(folder.path() / "log").permissions(), before.permissions());
        EXPECT_THAT(namesIn(folder), ElementsAre("box-topology.msh", "box.msh", "log")) << command;
    }

    // A pipe, as the test's own standard output is one.
    const ChildOutcome piped = runInShell(folder, "box.msh --out /dev/stdout");
    EXPECT_TRUE(piped.exitedWith(0)) << piped.output;
    EXPECT_THAT(piped.output, testing::StartsWith(topology + "box.msh\n"));
}

TEST(Program, RefusesATargetThatCantBeWrittenBeforeItReadsTheMesh) {
    const TemporaryFolder folder;
    // This one file provides two bad targets: "folder", which is a directory, and a path that goes
    // through "folder/file" as if that were one.
    folder.write("folder/file", "");
    // The mesh is missing too: only a check of the target before the work names the target.
    const struct {
        std::string out;
        std::string message;
    } cases[] = {
        {"missing/out.msh", "mesh2facets: missing/out.msh: can't be written: No such file or directory\n"},
        {"folder", "mesh2facets: folder: can't be written: Is a directory\n"},
        {"folder/file/out.msh", "mesh2facets: folder/file/out.msh: can't be written: Not a directory\n"},
        {"/dev/stdout >&-", "mesh2facets: /dev/stdout: can't be written: Bad file descriptor\n"},
    };
    for (const auto& [out, message] : cases) {
        const ChildOutcome outcome = runInShell(folder, "absent.msh --out " + out);
        // A refused target ends with 2, whereas a cancelled run ends with 1.
        EXPECT_TRUE(outcome.exitedWith(2)) << out;
        EXPECT_EQ(outcome.output, message);
    }
    EXPECT_THAT(namesIn(folder), ElementsAre("folder"));
}

TEST(Program, LeavesNothingBehindWhenASignalComesAsItWrites) {
    const TemporaryFolder folder;
    slowMesh(folder);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        folder.write("out.msh", "old");
        RunningProgram running(folder, {"plate.msh", "--out", "out.msh"});
        // The draft beside the target tells that the writing has begun.
        bool isWriting = false;
        // The second condition ends the loop if the program finishes or fails before a draft is
        // ever seen, and the assertion below then shows its output.
        while (!isWriting && !running.hasEnded()) {
            isWriting =
                std::ranges::any_of(namesIn(folder), [](const std::string& name) { return name.ends_with(".part"); });
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ASSERT_TRUE(isWriting) << "The program ended before it wrote: " << running.outcome().output;
        running.signal(signal);
        const ChildOutcome outcome = running.outcome();
        // An exit code of 1, and not an end by the signal, shows that the program caught it and
        // had the chance to remove its draft.
        EXPECT_TRUE(outcome.exitedWith(1)) << signal << ": " << outcome.signal << ' ' << outcome.output;
        EXPECT_EQ(outcome.output, "mesh2facets: cancelled\n") << signal;
        EXPECT_THAT(namesIn(folder), ElementsAre("out.msh", "plate.msh", "stderr", "stdout")) << signal;
        // The signal may have come just after the file was complete.
        const std::string out = folder.read("out.msh");
        // Either the old content or a complete new file is right; a part of the new one is not.
        EXPECT_TRUE(out == "old" || out.ends_with("$EndElements\n")) << signal << ": " << out.substr(0, 20);
    }
}

TEST(Program, ACancelledRunNeverReportsSuccess) {
    // The signal comes as the mesh is read, as its topology is identified, or at a later step: each of them stops.
    // The steps are found as shares of a whole run on this machine, and a signal that came too late for a busy
    // machine's run is tried again sooner.
    const TemporaryFolder folder;
    slowMesh(folder);
    const auto start = std::chrono::steady_clock::now();
    // Timed without an output file, so the shares below refer to the reading and analysis and the
    // report, not to the writing.
    ASSERT_TRUE(RunningProgram(folder, {"plate.msh"}).outcome().exitedWith(0));
    const auto whole = std::chrono::steady_clock::now() - start;
    // A share of 0 sends the signal as soon as the handler is seen; 0.5 waits for half the time of
    // the whole run after that.
    const std::pair<int, double> signalsAndShares[] = {{SIGINT, 0}, {SIGTERM, 0.3}, {SIGHUP, 0.5}, {SIGINT, 0.7}};
    for (const auto& [signal, share] : signalsAndShares) {
        // Declared outside the loop of tries, so that each halving carries over to the next. The
        // fifth retry waits a thirty-second of the first delay, and a sixth isn't made.
        auto delay = std::chrono::duration_cast<std::chrono::microseconds>(whole * share);
        for (int tries = 0;; ++tries) {
            RunningProgram running(folder, {"plate.msh", "--out", "out.msh"});
            // Before its handler is in place, a signal would end the program by default, without
            // the message and exit code expected below.
            ASSERT_TRUE(running.waitUntilItCatches(signal)) << running.outcome().output;
            std::this_thread::sleep_for(delay);
            // The run was over before the signal could be sent, which says nothing about
            // cancelling, so it is repeated with a shorter delay.
            if (running.hasEnded()) {
                ASSERT_LT(tries, 5) << "The mesh is too small to be cancelled: " << running.outcome().output;
                delay /= 2;
                continue;
            }
            running.signal(signal);
            const ChildOutcome outcome = running.outcome();
            if (outcome.exitedWith(0)) {
                // The run had put its file in place and only reported when the signal came: it is done, and says so.
                ASSERT_TRUE(fs::exists(folder.path() / "out.msh")) << outcome.output;
                ASSERT_LT(tries, 5) << "The mesh is too small to be cancelled: " << outcome.output;
                // A file left from this try would make the check for a missing one fail after the
                // next.
                fs::remove(folder.path() / "out.msh");
                delay /= 2;
                continue;
            }
            EXPECT_TRUE(outcome.exitedWith(1)) << share << ' ' << signal << ": " << outcome.signal;
            EXPECT_EQ(outcome.output, "mesh2facets: cancelled\n") << share << ' ' << signal;
            // A run that reports its cancellation must not have put the file in place either.
            EXPECT_FALSE(fs::exists(folder.path() / "out.msh"));
            break;
        }
    }
}

} // namespace
} // namespace kyt::msh
