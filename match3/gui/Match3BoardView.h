#pragma once
#include <deque>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
struct Sprite;
}
class FieldBoard;
class Item;
class LevelManager;
struct BoardEffect;

// The board in play drawn in the interface: cells, layers, obstacles, pieces, borders,
// teleports, effects and flies; a drag on it moves the pieces.
class Match3BoardView : public eng::Graphic, public eng::PointerHandler {
public:
    static Match3BoardView* Active() { return active_; }
    // A board position in the system canvas's local units (the fly-coin space); the origin without a view.
    static glm::vec2 WorldToCanvas(glm::vec2 world);
    // The centre of an interface node in the same space.
    static glm::vec2 NodeToCanvas(eng::GameObject& node);
    static glm::vec2 LocalToCanvas(eng::GameObject& node, glm::vec2 local);

    void Draw(eng::Renderer& renderer, const eng::UIDrawState& state) override;
    bool HandlesPointer(eng::PointerEventType type) const override;
    void OnPointerEvent(eng::PointerEventType type, eng::PointerEventData& data) override;

    // Fits the board in play into the view's rectangle (drawing does it too; headless runs skip drawing).
    void LayoutNow();
    glm::vec2 WorldToLocal(glm::vec2 world) const { return centre_ + (world - boardCentre_) * scale_; }
    glm::vec2 LocalToWorld(glm::vec2 local) const { return boardCentre_ + (local - centre_) / scale_; }
    float cellSize() const { return cell_; }
    // Draws only the tutorial's pieces, above the dimming mask; takes no input.
    void SetTutorialOverlay(Match3BoardView* board);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Ctx {
        eng::Renderer& r;
        const eng::UIDrawState& s;
        double now;
    };
    void Layout(const FieldBoard& board);
    void DrawBackground(Ctx& c, const FieldBoard& board, const eng::Rect& px);
    void DrawCells(Ctx& c, const FieldBoard& board);
    std::shared_ptr<eng::Texture> background_;
    size_t backgroundKey_ = 0;
    void DrawPieces(Ctx& c, const FieldBoard& board);
    void DrawPiece(Ctx& c, const Item& p, double now);
    void DrawObstacles(Ctx& c, const FieldBoard& board);
    void DrawBorders(Ctx& c, const FieldBoard& board);
    void DrawEffects(Ctx& c, LevelManager& lm);
    void DrawEffect(Ctx& c, const BoardEffect& e, float k);
    void DrawFlies(Ctx& c, LevelManager& lm);
    glm::vec2 PushOffset(glm::vec2 world) const;
    std::vector<std::pair<glm::vec2, float>> pushes_;
    void DrawCollects(Ctx& c, LevelManager& lm);
    void DrawNumber(Ctx& c, int value, glm::vec2 at, eng::Color color, float height);
    void DrawLabel(Ctx& c, const std::string& text, glm::vec2 at, eng::Color color, float height);
    // A sprite centred at a local point, turned by `angle` degrees.
    void Quad(Ctx& c, const std::string& sprite, glm::vec2 at, glm::vec2 size, float angle = 0, eng::Color tint = eng::Color::White());
    const eng::Sprite* SpriteOf(const std::string& name);
    const eng::Texture* Fitted(Ctx& c, const std::string& name, const eng::Sprite& sprite, const eng::Rect& local);
    std::map<std::string, std::shared_ptr<eng::Texture>> fitted_;
    std::optional<eng::PixelRect> clip_;

    std::map<std::string, std::shared_ptr<eng::Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<eng::Texture>> labels_;
    std::map<const void*, std::deque<glm::vec2>> trails_;
    glm::vec2 centre_{0, 0}, boardCentre_{0, 0}, boardSize_{1, 1};
    float scale_ = 1, cell_ = 1;
    bool tutorialOnly_ = false;
    static inline Match3BoardView* active_ = nullptr;
};
