// Instantiating a 200-node template with a component and a reference on every node (budget: 2 ms).

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

namespace bench {

// Times engine::Instantiate on a template parsed once from JSON, in which each of the 190 cells
// carries a component with a vector, a colour and a reference to fill. MakeTemplate builds the
// JSON and FromJson turns it into the source before the loop, so parsing isn't measured. Each
// iteration then makes one copy and destroys it, with the clock running only for the making.
class QBenchWidget : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<QBenchWidget>& c) {
        c.Field("size", &QBenchWidget::size).Field("label", &QBenchWidget::label).Field("tint", &QBenchWidget::tint);
    }
    glm::vec2 size{0.0f};
    engine::Ref<engine::GameObject> label;
    engine::Color tint;
};

}  // namespace bench

POMVALE_COMPONENT(bench::QBenchWidget, "Bench.QBenchWidget", engine::Component)

namespace {

using Json = nlohmann::ordered_json;

// 1 root, 10 rows, each with 19 cells (1 + 10 * 20 = 201 nodes, ~200).
Json MakeTemplate() {
    Json root = {{"name", "Board"}, {"children", Json::array()}};
    for (int row = 0; row < 10; ++row) {
        Json rowNode = {{"name", "row" + std::to_string(row)}, {"position", {0, row * 100}}, {"children", Json::array()}};
        for (int cell = 0; cell < 19; ++cell) {
            // The label is the cell's own path below the root: row 3, cell 7 gives "row3/cell7".
            const std::string name = "cell" + std::to_string(cell);
            rowNode["children"].push_back(
                {{"name", name},
                 {"position", {cell * 50, 0}},
                 {"components",
                  {{{"type", "QBenchWidget"},
                    {"fields", {{"size", {40, 40}}, {"label", "row" + std::to_string(row) + "/" + name}, {"tint", "#FFCC00"}}}}}}});
        }
        root["children"].push_back(rowNode);
    }
    return root;
}

void BM_Instantiate200NodeTemplate(benchmark::State& state) {
    engine::World world;
    auto source = engine::Template::FromJson(MakeTemplate(), "bench/Board");
    for (auto _ : state) {
        engine::GameObject& made = engine::Instantiate(*source);
        // The copy is destroyed with the clock stopped, and before the next one is made, so the
        // world doesn't grow with the iteration count.
        state.PauseTiming();
        world.DestroyImmediate(made);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate200NodeTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
