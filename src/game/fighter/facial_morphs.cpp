/*
 * Moves a face towards an expression by tweening blend shape weights. Cues give only a word, and
 * MakeExpressionTrigger adds the strength and time before it hands over to MakeExpression.
 */
#include "game/fighter/facial_morphs.h"

#include "engine/core/declare.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

struct Expression {
    std::string_view word;
    std::string_view shape;
    float cueStrength;
};

constexpr std::array kExpressions{
    Expression{"HAPPY", "Happy", 45.0f},
    Expression{"MOUTHOPEN", "Mouth Open", 65.0f},
    Expression{"ANGRY", "Angry", 45.0f},
};
constexpr std::string_view kIdle = "IDLE";
constexpr float kCueSeconds = 0.5f;
constexpr float kRelaxSeconds = 0.2f;

}  // namespace

RC_COMPONENT(FacialMorphs) {
    RC_OPTIONAL(skinnedMeshRenderer);
    RC_OPERATIONS(MakeExpression, MakeExpressionTrigger);
}

void FacialMorphs::MakeExpression(const std::string& expression, float strength, float duration) {
    if (!skinnedMeshRenderer) return;
    for (const Expression& row : kExpressions) {
        // "IDLE" passes for each row, so all three shapes move to the same strength; any other
        // word moves only its own.
        if (expression != row.word && expression != kIdle) continue;
        Tween(skinnedMeshRenderer->ShapeWeight(row.shape), strength, duration,
              [face = skinnedMeshRenderer, shape = row.shape](float weight) {
                  if (face) face->SetShapeWeight(shape, weight);
              });
    }
}

void FacialMorphs::MakeExpressionTrigger(const std::string& expression) {
    // Handled before the search because "IDLE" has no row; an unknown word does nothing.
    if (expression == kIdle) return MakeExpression(expression, 0.0f, kRelaxSeconds);
    const auto row = std::ranges::find(kExpressions, expression, &Expression::word);
    if (row != kExpressions.end()) MakeExpression(expression, row->cueStrength, kCueSeconds);
}

}  // namespace game
