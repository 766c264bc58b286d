#pragma once
// A shortest-path solver over a graph the caller describes: states are
// opaque pointers, the graph names each state's neighbours with the cost of
// the step, and estimates the remaining cost between two states. The solver
// runs A*: with an estimate that never overstates the remaining cost the
// path it finds is a cheapest one. Among equally cheap paths it prefers the
// neighbours in the order the graph lists them, so the answer is the same
// on every run.
#include <cstddef>
#include <vector>

namespace micropather {

// One neighbour of a state and the cost of the step to it (0 or more).
struct Edge {
    void* state = nullptr;
    float cost = 0.0f;
};

class Graph {
public:
    virtual ~Graph() = default;
    // A guess at the cost from one state to another.
    virtual float EstimateCost(void* from, void* to) = 0;
    // Appends the state's neighbours to `out`.
    virtual void AdjacentStates(void* state, std::vector<Edge>& out) = 0;
    // Writes the state for a developer; may do nothing.
    virtual void PrintState(void* state) = 0;
};

class Pather {
public:
    enum class Result { kSolved, kNoSolution, kStartIsEnd };

    // The graph is not owned and must outlive the solver. `poolSize` is the
    // number of states a search is expected to touch; more are still served.
    Pather(Graph* graph, size_t poolSize);

    // The cheapest path from start to end, both included, into `path`, and
    // its cost into `cost`. From a state to itself the path is that state
    // alone, at cost 0; with no path, `path` is empty and `cost` is 0.
    Result Solve(void* start, void* end, std::vector<void*>& path, float& cost);
    // Frees the memory the searches keep for the next one.
    void Reset();

private:
    struct Node {
        void* state = nullptr;
        size_t parent = 0; // index in nodes_; the start is its own parent
        float cost = 0.0f; // from the start
        float total = 0.0f; // cost plus the estimate to the end
        bool closed = false;
    };

    Graph* graph_;
    size_t poolSize_;
    std::vector<Node> nodes_;
    std::vector<Edge> adjacent_;
};

} // namespace micropather
