// The shortest-path solver on small graphs written as edge lists: the
// cheapest path over several hops, the fewest hops when every step costs
// the same, no path, a state to itself, a graph changed between searches,
// and a constant estimate, which leaves the answer as it is.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/micropather/micropather.h"

namespace {

// States are the letters of a string; edges "AB3" go from A to B at cost 3.
class LetterGraph : public micropather::Graph {
public:
    explicit LetterGraph(const std::vector<std::string>& edges, float estimate = 0.0f) : estimate_(estimate)
    {
        for (const std::string& e : edges)
            out_[e[0]].push_back({e[1], static_cast<float>(e[2] - '0')});
    }

    static void* State(char c) { return reinterpret_cast<void*>(static_cast<uintptr_t>(c)); }
    static char Letter(void* state) { return static_cast<char>(reinterpret_cast<uintptr_t>(state)); }

    float EstimateCost(void*, void*) override { return estimate_; }
    void AdjacentStates(void* state, std::vector<micropather::Edge>& out) override
    {
        for (const auto& [to, cost] : out_[Letter(state)])
            out.push_back({State(to), cost});
    }
    void PrintState(void*) override {}

private:
    float estimate_;
    std::map<char, std::vector<std::pair<char, float>>> out_;
};

struct Answer {
    micropather::Pather::Result result;
    std::string path;
    float cost;
};

Answer Solve(micropather::Pather& pather, char from, char to)
{
    std::vector<void*> path{LetterGraph::State('x')};
    float cost = -1.0f;
    const auto result = pather.Solve(LetterGraph::State(from), LetterGraph::State(to), path, cost);
    std::string letters;
    for (void* state : path)
        letters += LetterGraph::Letter(state);
    return {result, letters, cost};
}

using Result = micropather::Pather::Result;

TEST(PatherTest, SolvesTheCheapestPathOrSaysThereIsNone)
{
    // A-B-D costs 2 over two hops, A-C-E-D costs 3 over three, A-D straight 9;
    // F leads nowhere and nothing leads to G.
    LetterGraph graph({"AB1", "BD1", "AC1", "CE1", "ED1", "AD9", "DA1", "FA1", "GG0"});
    micropather::Pather pather(&graph, 8);
    const struct {
        char from, to;
        Result result;
        const char* path;
        float cost;
    } cases[] = {
        {'A', 'D', Result::kSolved, "ABD", 2.0f},
        {'C', 'D', Result::kSolved, "CED", 2.0f},
        {'D', 'B', Result::kSolved, "DAB", 2.0f},
        {'F', 'E', Result::kSolved, "FACE", 3.0f},
        {'A', 'F', Result::kNoSolution, "", 0.0f},
        {'A', 'G', Result::kNoSolution, "", 0.0f},
        {'A', 'Z', Result::kNoSolution, "", 0.0f},
        {'B', 'B', Result::kStartIsEnd, "B", 0.0f},
    };
    for (const auto& c : cases) {
        const Answer answer = Solve(pather, c.from, c.to);
        EXPECT_EQ(answer.result, c.result) << c.from << c.to;
        EXPECT_EQ(answer.path, c.path) << c.from << c.to;
        EXPECT_EQ(answer.cost, c.cost) << c.from << c.to;
    }
}

TEST(PatherTest, WithEqualStepsTheFewestHopsWinAndTiesGoToTheFirstListed)
{
    // Two ways of two hops from A to D; one of three.
    LetterGraph graph({"AE1", "EF1", "FD1", "AB1", "BD1", "AC1", "CD1"});
    micropather::Pather pather(&graph, 2);
    EXPECT_EQ(Solve(pather, 'A', 'D').path, "ABD");
}

TEST(PatherTest, AConstantEstimateKeepsTheCheapestPath)
{
    // A chain of nineteen steps of 1 beside one step of 9, with no estimate
    // and with the constant one that room graphs give.
    std::vector<std::string> edges;
    for (char c = 'A'; c < 'T'; ++c)
        edges.push_back(std::string{c, static_cast<char>(c + 1), '1'});
    edges.push_back("AT9");
    LetterGraph blind(edges);
    LetterGraph guided(edges, 1.0f);
    micropather::Pather blindPather(&blind, 4);
    micropather::Pather guidedPather(&guided, 4);
    EXPECT_EQ(Solve(blindPather, 'A', 'T').cost, 9.0f);
    EXPECT_EQ(Solve(guidedPather, 'A', 'T').cost, 9.0f);
    EXPECT_EQ(Solve(guidedPather, 'A', 'T').path, "AT");
}

TEST(PatherTest, ASearchAfterResetSeesTheGraphAsItIsNow)
{
    LetterGraph graph({"AB1"});
    micropather::Pather pather(&graph, 2);
    EXPECT_EQ(Solve(pather, 'A', 'B').result, Result::kSolved);
    EXPECT_EQ(Solve(pather, 'B', 'A').result, Result::kNoSolution);
    graph = LetterGraph({"AB1", "BA1"});
    pather.Reset();
    EXPECT_EQ(Solve(pather, 'B', 'A').path, "BA");
}

} // namespace
