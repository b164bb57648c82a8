// The typing effect on a label: one character released a frame, ten fade ticks each, the callback
// on the frame after the build that showed the last one, and no allocation once typing runs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/TextLayouter.h"
#include "engine/gui/UiMesh.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/CoreFixture.h"
#include "game/home/intro/QTextTypeWriter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Lays a text out as one 20-unit quad per byte, wrapped at the box's width, each quad tagged with
// its character; an outline adds one copy of every character.
class GridLayouter : public engine::TextLayouter {
public:
    void Layout(const engine::TextLayoutRequest& request, engine::TextLayoutResult& result) override {
        const int perLine = std::max(1, static_cast<int>(request.boxSize.x / 20.0f));
        const int count = static_cast<int>(request.text.size());
        for (int i = 0; i < count; ++i) {
            engine::GlyphQuad quad;
            quad.min =
                glm::vec2(static_cast<float>(i % perLine) * 20.0f, -static_cast<float>(i / perLine) * 30.0f);
            quad.max = quad.min + glm::vec2(20.0f, 30.0f);
            quad.color = request.color;
            quad.glyph = i;
            result.glyphs.push_back(quad);
            if (request.outlineWidth > 0.0f) {
                engine::GlyphQuad copy = quad;
                copy.color = request.outlineColor;
                result.outline.push_back(copy);
            }
        }
        result.lineCount = count == 0 ? 0 : (count + perLine - 1) / perLine;
    }
};

class TypeWriter : public coretest::CoreFixture {
protected:
    void SetUp() override {
        engine::TextLayouter::Install(std::make_shared<GridLayouter>());
        auto& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
        canvas_ = &canvasObject.AddComponent<engine::Canvas>();
        auto& labelObject = engine::GameObject::Create("label", &canvasObject);
        labelObject.AddComponent<engine::RectTransform>().SetSize({400.0f, 100.0f});
        label_ = &labelObject.AddComponent<engine::UiText>();
        writer_ = &labelObject.AddComponent<QTextTypeWriter>();
    }
    void TearDown() override { engine::TextLayouter::Install(nullptr); }

    // One frame as the game runs it: updates, then the canvas's draw, which builds the label's mesh.
    void Frame() {
        RunFrames(1, kFrame);
        canvas_->BuildMesh(mesh_);
    }
    // The alpha (0..255) each character is drawn with in the last build.
    std::vector<int> Alphas() const {
        std::vector<int> alphas;
        for (std::size_t v = 0; v < mesh_.Vertices().size(); v += 4) alphas.push_back(mesh_.Vertices()[v].a);
        return alphas;
    }

    engine::Canvas* canvas_ = nullptr;
    engine::UiText* label_ = nullptr;
    QTextTypeWriter* writer_ = nullptr;
    engine::UiMesh mesh_;
    int calls_ = 0;
};

TEST_F(TypeWriter, TenCharactersAtSixtyFramesReleaseOnePerFrameAndReportAfterTheLastBuild) {
    writer_->SetText("abcdefghij", [this] { ++calls_; });
    canvas_->BuildMesh(mesh_);  // the draw of the frame that set the text hides every character
    EXPECT_EQ(Alphas(), std::vector<int>(10, 0));
    EXPECT_EQ(writer_->state(), QTextTypeWriter::kTyping);

    int frames = 0;
    int opaqueFrame = -1;
    while (calls_ == 0 && frames < 100) {
        Frame();
        ++frames;
        EXPECT_EQ(writer_->textIndex(), std::min(frames, 10)) << "frame " << frames;
        if (opaqueFrame < 0 && Alphas().back() == 255) opaqueFrame = frames;
        if (frames == 1) EXPECT_EQ(Alphas()[0], 26) << "a tenth after one tick";
    }
    // The last character starts on frame 10 and needs ten ticks; the callback follows one frame
    // after the build in which it became opaque.
    EXPECT_EQ(opaqueFrame, 19);
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(writer_->state(), QTextTypeWriter::kIdle);
    Frame();
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(Alphas(), std::vector<int>(10, 255));
}

TEST_F(TypeWriter, NoAllocationAfterTheFirstTypingFrame) {
    // The canvas's own walk over its graphics allocates the same whether a label types or not;
    // that much is measured first, on the label shown plainly.
    label_->SetText("abcdefghij");
    canvas_->BuildMesh(mesh_);
    introtest::StartCountingAllocations();
    for (int i = 0; i < 20; ++i) canvas_->BuildMesh(mesh_);
    const long walk = introtest::StopCountingAllocations() / 20;

    writer_->SetText("abcdefghij", [this] { ++calls_; });
    canvas_->BuildMesh(mesh_);
    Frame();  // makes the alpha array and lays the text out
    long frames = 0, builds = 0;
    while (calls_ == 0 && frames < 30) {
        introtest::StartCountingAllocations();
        RunFrames(1, kFrame);
        frames += introtest::StopCountingAllocations();
        introtest::StartCountingAllocations();
        canvas_->BuildMesh(mesh_);
        builds += introtest::StopCountingAllocations() - walk;
    }
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(frames, 0) << "typing frames";
    EXPECT_EQ(builds, 0) << "mesh builds beyond the canvas's own walk";
}

TEST_F(TypeWriter, ShowTextBeforeTypingBeganDoesNothingAndDuringTypingCompletesAtTheNextBuild) {
    writer_->SetText("abcdef", [this] { ++calls_; });
    writer_->showText();
    canvas_->BuildMesh(mesh_);
    EXPECT_EQ(Alphas(), std::vector<int>(6, 0));
    Frame();
    Frame();
    EXPECT_EQ(writer_->textIndex(), 2);

    writer_->showText();
    EXPECT_EQ(calls_, 0);
    canvas_->BuildMesh(mesh_);
    EXPECT_EQ(Alphas(), std::vector<int>(6, 255));
    EXPECT_EQ(calls_, 0);
    RunFrames(1, kFrame);
    EXPECT_EQ(calls_, 1);
}

TEST_F(TypeWriter, SetTextRestartsWithTheNewCallbackAndPlayAniIsIgnoredWhileTyping) {
    int oldCalls = 0;
    writer_->SetText("first text", [&oldCalls] { ++oldCalls; });
    canvas_->BuildMesh(mesh_);
    for (int i = 0; i < 5; ++i) Frame();

    writer_->playAni("ignored");
    EXPECT_EQ(label_->GetText(), "first text");

    writer_->SetText("two", [this] { ++calls_; });
    EXPECT_EQ(label_->GetText(), "two");
    EXPECT_EQ(writer_->textIndex(), 0);
    canvas_->BuildMesh(mesh_);
    EXPECT_EQ(Alphas(), std::vector<int>(3, 0));
    for (int i = 0; i < 30 && calls_ == 0; ++i) Frame();
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(oldCalls, 0);
}

TEST_F(TypeWriter, OneLineIsCentredAndAWrappedMessageReadsFromTheLeft) {
    const struct {
        std::string text;
        engine::TextAnchor alignment;
    } cases[] = {
        {"short", engine::TextAnchor::MiddleCenter},
        {"a message longer than twenty letters", engine::TextAnchor::MiddleLeft},
    };
    for (const auto& c : cases) {
        writer_->SetText(c.text, {});
        canvas_->BuildMesh(mesh_);
        Frame();
        EXPECT_EQ(label_->Alignment(), c.alignment) << c.text;
    }
}

TEST_F(TypeWriter, OutlineCopiesFadeWithTheirCharacter) {
    label_->SetOutline(engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, 2.0f);
    writer_->SetText("abc", {});
    canvas_->BuildMesh(mesh_);
    Frame();
    Frame();
    // Outline quads come first, then the glyphs: character 0 has had two ticks, 1 one, 2 none.
    const std::vector<int> alphas = Alphas();
    ASSERT_EQ(alphas.size(), 6u);
    EXPECT_EQ(std::vector<int>(alphas.begin(), alphas.begin() + 3),
              std::vector<int>(alphas.begin() + 3, alphas.end()));
    EXPECT_GT(alphas[0], alphas[1]);
    EXPECT_EQ(alphas[2], 0);
}

TEST_F(TypeWriter, AnIdleWriterLeavesTheLabelAlone) {
    label_->SetText("plain");
    canvas_->BuildMesh(mesh_);
    EXPECT_EQ(Alphas(), std::vector<int>(5, 255));
    writer_->SetText("stopped", {});
    canvas_->BuildMesh(mesh_);
    writer_->stopAni();
    canvas_->BuildMesh(mesh_);
    EXPECT_EQ(Alphas(), std::vector<int>(7, 255));
}

}  // namespace
