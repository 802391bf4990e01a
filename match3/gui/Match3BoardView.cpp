/*
 * Paints the current board from the level manager's state and turns pointer events back into board
 * positions for it. Draw first fits the board to the view's rectangle, then paints from back to
 * front: background, pieces, obstacles, effects, and last the flies and collect flights. Sizes
 * derive from cell_ and scale_, so Layout has to run before positions are converted between world
 * and local. Sprites, copies at exact pixel size, text labels and the background are cached
 * between frames. Drawing also removes expired effects from the level manager's list.
 */
#include "match3/gui/Match3BoardView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/window/UIRootTwoD.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/AnimateItems.h"
#include "match3/flow/LevelManager.h"
#include "match3/pieces/Item.h"

namespace {
constexpr float kPi = 3.14159265f;

// Only indices 0 to 5 have a colour; others, such as -1, give white.
eng::Color EggColour(int c) {
    static const eng::Color colours[6] = {eng::Color::Rgba8(0xEE, 0x5A, 0x4F), eng::Color::Rgba8(0xFF, 0xC8, 0x3A),
                                          eng::Color::Rgba8(0x6C, 0xC2, 0x4A), eng::Color::Rgba8(0x4D, 0xA6, 0xE8),
                                          eng::Color::Rgba8(0x9C, 0x6A, 0xD6), eng::Color::Rgba8(0xFF, 0x98, 0x38)};
    return c >= 0 && c < 6 ? colours[c] : eng::Color::White();
}

// Null means the kind has no picture of its own: DrawPiece then draws the coloured item sprite and
// lays a stripe or package mark over it where the type asks for one.
const char* KindSprite(SSItemsTypes t) {
    switch (t) {
        case SSItemsTypes::MULTICOLOR: return "multicolor";
        case SSItemsTypes::MARMALADE: return "marmalade";
        case SSItemsTypes::INGREDIENT: return "ingredient";
        case SSItemsTypes::SPIRAL: return "spiral";
        case SSItemsTypes::TimeBomb: return "timebomb";
        default: return nullptr;
    }
}

// The flag picks the pass: DrawCells paints layers with `under` set beneath the pieces,
// DrawObstacles paints the rest above them. A type without a sprite returns null and is skipped by
// both.
const char* LayerSprite(SSSquareTypes t, bool& under) {
    under = false;
    switch (t) {
        case SSSquareTypes::JellyBlock: under = true; return "jelly";
        case SSSquareTypes::SugarSquare: under = true; return "sugar";
        case SSSquareTypes::WireBlock: return "wire";
        case SSSquareTypes::SolidBlock:
        case SSSquareTypes::BigBlock: return "solid";
        case SSSquareTypes::ThrivingBlock: return "moss";
        case SSSquareTypes::UndestrBlock: return "stone";
        default: return nullptr;
    }
}

// Starts at 0 for t = 0 and ends at 1 for t = 1, but overshoots to about 1.1 near t = 0.58, which
// makes a new bonus piece pop.
float EaseOutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
}
}  // namespace

void Match3BoardView::Awake() {
    if (!tutorialOnly_) active_ = this;
}

void Match3BoardView::OnDestroy() {
    if (active_ == this) active_ = nullptr;
}

// Works before or after Awake: set earlier, the flag keeps Awake from claiming active_; set later,
// active_ is handed over to the given board, so WorldToCanvas does not measure with the overlay.
void Match3BoardView::SetTutorialOverlay(Match3BoardView* board) {
    tutorialOnly_ = true;
    raycastTarget = false;
    if (active_ == this) active_ = board;
}

glm::vec2 Match3BoardView::WorldToCanvas(glm::vec2 world) {
    Match3BoardView* view = active_;
    // With no visible view the result is the origin, which a caller cannot tell from a real
    // position at (0, 0).
    if (!view || !view->gameObject()->activeInHierarchy()) return {0, 0};
    view->LayoutNow();
    return LocalToCanvas(*view->gameObject(), view->WorldToLocal(world));
}

glm::vec2 Match3BoardView::NodeToCanvas(eng::GameObject& node) {
    auto* rt = node.GetComponent<eng::RectTransform>();
    return LocalToCanvas(node, rt ? rt->rect().center() : glm::vec2{0, 0});
}

glm::vec2 Match3BoardView::LocalToCanvas(eng::GameObject& node, glm::vec2 local) {
    auto* ui = eng::Runtime::Current().Get<eng::UISystem>();
    eng::GameObject* canvas = UIRootTwoD::GetOrCreate().systemCanvas;
    if (!ui || !canvas) return {0, 0};
    glm::vec4 px = eng::UISystem::ToPixels(node) * glm::vec4(local, 0, 1);
    // The pixel y is mirrored before ScreenToLocal: on a screen 1080 high, a y of 80 becomes 1000.
    glm::vec2 screen{px.x, ui->screenSize().y - px.y};
    return eng::UISystem::ScreenToLocal(*canvas, screen).value_or(glm::vec2{0, 0});
}

const eng::Sprite* Match3BoardView::SpriteOf(const std::string& name) {
    auto it = sprites_.find(name);
    // The first request for a name loads it, later ones only look it up. Without a sprite store a
    // null is remembered, and Quad draws nothing for that name.
    if (it == sprites_.end()) {
        auto* store = eng::Runtime::Current().Get<eng::SpriteStore>();
        it = sprites_.emplace(name, store ? store->LoadOrPlaceholder("Atlas/Match3/" + name) : nullptr).first;
    }
    return it->second.get();
}

void Match3BoardView::Quad(Ctx& c, const std::string& name, glm::vec2 at, glm::vec2 size, float angle, eng::Color tint) {
    const eng::Sprite* sprite = SpriteOf(name);
    if (!sprite || !sprite->texture) return;
    eng::Color col = DrawColor(c.s) * tint;
    // Upright quads take the rectangle path, with a copy at exact size if Fitted has one and the
    // scaled sprite otherwise. Turned quads need a mesh and use the original texture.
    if (angle == 0) {
        eng::Rect local{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
        if (const eng::Texture* fitted = Fitted(c, name, *sprite, local)) {
            eng::PixelRect src{0, 0, static_cast<float>(fitted->width()), static_cast<float>(fitted->height())};
            DrawRect(c.r, c.s, fitted, src, local, col);
            return;
        }
        eng::PixelRect src{0, 0, sprite->width(), sprite->height()};
        DrawRect(c.r, c.s, sprite->texture.get(), src, local, col);
        return;
    }
    float a = angle * kPi / 180.f, cs = std::cos(a), sn = std::sin(a);
    // Half the width and half the height as turned vectors; the corners are the centre plus or
    // minus both. At 90 degrees hx is about (0, w/2) and hy about (-h/2, 0).
    glm::vec2 hx{cs * size.x / 2, sn * size.x / 2}, hy{-sn * size.y / 2, cs * size.y / 2};
    glm::vec2 pos[4] = {at - hx - hy, at + hx - hy, at + hx + hy, at - hx + hy};
    // The first corner is the lower left one and takes v = 1, since v runs down the texture while
    // local y runs up.
    glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawMesh(c.r, c.s, sprite->texture.get(), pos, uv, idx, col);
}

void Match3BoardView::LayoutNow() {
    LevelManager* lm = LevelManager::Instance();
    if (FieldBoard* board = lm ? lm->field() : nullptr) Layout(*board);
}

const eng::Texture* Match3BoardView::Fitted(Ctx& c, const std::string& name, const eng::Sprite& sprite,
                                            const eng::Rect& local) {
    // Pieces and tiles are drawn at a few sizes only: a copy at the exact pixel size lets the
    // software renderer blit without scaling.
    eng::Rect px = local.Transformed(c.s.toPixels);
    // Rounded, so widths of 63.6 and 64.2 pixels share the copy made for 64.
    int w = static_cast<int>(std::lround(px.w)), h = static_cast<int>(std::lround(px.h));
    // Null sends Quad back to the sprite itself. That covers empty sizes, pictures over 256
    // pixels, and "pixel", which is a plain fill and gains nothing from a copy.
    if (w <= 0 || h <= 0 || w > 256 || h > 256 || name == "pixel") return nullptr;
    auto key = name + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto it = fitted_.find(key);
    if (it != fitted_.end()) return it->second.get();
    // Pieces that pulse or shrink pass through many sizes, each with its own key, so the cache is
    // emptied once it grows past 512 entries. A pointer returned earlier may end with it, so
    // callers use theirs at once.
    if (fitted_.size() > 512) fitted_.clear();
    auto target = c.r.CreateTarget(w, h);
    if (target) {
        c.r.SetTarget(target.get());
        c.r.DrawTexture(sprite.texture.get(), {0, 0, sprite.width(), sprite.height()},
                        {0, 0, static_cast<float>(w), static_cast<float>(h)}, eng::Color::White());
        c.r.SetTarget(nullptr);
        c.r.SetClip(clip_);  // a change of target drops the clip
    }
    // A target that could not be created is stored as null too, so it is not tried again until the
    // cache is emptied.
    return (fitted_[key] = target).get();
}

// Fits the playable cells into the view with one scale for both axes. Positions are cell centres,
// so one cell is added to the span: 9 columns of width 1 have centres 8 apart and span 9, and with
// 9 rows in a 900 by 900 rectangle scale_ and cell_ become 100.
void Match3BoardView::Layout(const FieldBoard& board) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (Square* sq : board.squaresArray) {
        if (!sq || sq->IsNone()) continue;
        lo = glm::min(lo, sq->WorldPosition());
        hi = glm::max(hi, sq->WorldPosition());
    }
    // No playable cell was found, so lo and hi still hold their start values; the previous layout
    // stays.
    if (lo.x > hi.x) return;
    float w = board.squareWidth;
    glm::vec2 span = hi - lo + glm::vec2(w, board.squareHeight);
    eng::Rect r = rect();
    scale_ = std::min(r.w / span.x, r.h / span.y);
    cell_ = w * scale_;
    boardCentre_ = (lo + hi) * 0.5f;
    boardSize_ = span;
    centre_ = r.center();
}

void Match3BoardView::Draw(eng::Renderer& renderer, const eng::UIDrawState& state) {
    LevelManager* lm = LevelManager::Instance();
    FieldBoard* board = lm ? lm->field() : nullptr;
    if (!board || board->squaresArray.empty()) return;
    Layout(*board);
    Ctx c{renderer, state, eng::Runtime::Current().clock().time()};
    if (tutorialOnly_) {
        // The overlay repeats only the tutorial's own pieces, each on a fresh tile, and only while
        // the tutorial runs.
        if (!lm->tutorialTime) return;
        for (Square* sq : board->squaresArray)
            if (Item* p = sq ? sq->item() : nullptr; p && p->tutorialItem) {
                Quad(c, "cell_a", WorldToLocal(sq->WorldPosition()), glm::vec2(cell_ * 1.02f));
                DrawPiece(c, *p, c.now);
            }
        return;
    }
    // New pieces enter from above the board: nothing is drawn outside it.
    eng::Rect px = rect().Transformed(state.toPixels);
    // Kept in a member because Fitted has to set the same clip again after changing the target.
    clip_ = eng::PixelRect{px.x, px.y, px.w, px.h};
    renderer.SetClip(clip_);
    DrawBackground(c, *board, px);
    DrawPieces(c, *board);
    DrawObstacles(c, *board);
    DrawEffects(c, *lm);
    // Back to the caller's clip, since flies and collect flights may travel beyond the board.
    clip_ = state.clip;
    renderer.SetClip(clip_);
    DrawFlies(c, *lm);
    DrawCollects(c, *lm);
}

void Match3BoardView::DrawBackground(Ctx& c, const FieldBoard& board, const eng::Rect& px) {
    // Tiles, under-layers and borders change only when a layer breaks: they are drawn once into
    // a picture of the board's pixel size and blitted whole while nothing changes.
    size_t key = std::hash<float>{}(px.w) ^ (std::hash<float>{}(px.h) << 1) ^ reinterpret_cast<uintptr_t>(&board);
    // Type, number of layers and teleport origin of each cell go into the key, so a broken layer
    // changes it and the picture is made anew. Multiplying by 31 makes the cells' order count.
    for (Square* sq : board.squaresArray)
        if (sq) key = key * 31 + static_cast<size_t>(sq->type) * 7 + sq->subSquares.size() + (sq->teleportOrigin ? 3 : 0);
    int w = static_cast<int>(std::lround(px.w)), h = static_cast<int>(std::lround(px.h));
    if (key != backgroundKey_ || !background_) {
        backgroundKey_ = key;
        background_ = w > 0 && h > 0 ? c.r.CreateTarget(w, h) : nullptr;
        if (background_) {
            // Drawn with the view's own transform moved to the picture's origin.
            eng::UIDrawState inner = c.s;
            // Shifts pixels so that the board's corner lands on (0, 0): with px.x = 120, a point
            // at pixel 130 goes to 10.
            inner.toPixels = glm::translate(glm::mat4(1.0f), glm::vec3(-px.x, -px.y, 0)) * c.s.toPixels;
            // Full alpha here, because the view's own colour is applied when the finished picture
            // is blitted; otherwise a fading view would fade twice.
            inner.alpha = 1;
            Ctx ic{c.r, inner, c.now};
            c.r.SetTarget(background_.get());
            DrawCells(ic, board);
            DrawBorders(ic, board);
            c.r.SetTarget(nullptr);
            c.r.SetClip(clip_);
        }
    }
    // Without a target the tiles and borders are drawn straight to the screen each frame.
    if (!background_) {
        DrawCells(c, board);
        DrawBorders(c, board);
        return;
    }
    eng::PixelRect src{0, 0, static_cast<float>(background_->width()), static_cast<float>(background_->height())};
    c.r.DrawTexture(background_.get(), src, {px.x, px.y, src.w, src.h}, DrawColor(c.s));
}

void Match3BoardView::DrawCells(Ctx& c, const FieldBoard& board) {
    for (Square* sq : board.squaresArray) {
        if (!sq || sq->IsNone()) continue;
        glm::vec2 at = WorldToLocal(sq->WorldPosition());
        // Plain opaque tiles: the software renderer fills them without blending.
        Quad(c, "pixel", at, glm::vec2(cell_ * 0.96f), 0,
             (sq->col + sq->row) % 2 ? eng::Color::Rgba8(0xF2, 0xE2, 0xB8) : eng::Color::Rgba8(0xFF, 0xF4, 0xD6));
        for (const SquareLayer& layer : sq->subSquares) {
            bool under = false;
            const char* name = LayerSprite(layer.type, under);
            if (name && under) Quad(c, name, at, glm::vec2(cell_ * 0.98f));
        }
        if (sq->teleportDestination || sq->teleportOrigin || sq->hasTeleportMarker) {
            // The marker sits near the upper edge of a teleport origin and near the lower edge of
            // the other marked cells.
            float dy = sq->teleportOrigin ? cell_ * 0.45f : -cell_ * 0.45f;
            Quad(c, "teleport", at + glm::vec2(0, dy), {cell_ * 0.9f, cell_ * 0.4f});
        }
    }
}

void Match3BoardView::DrawBorders(Ctx& c, const FieldBoard& board) {
    // A dark outline where a playable cell meets a hole or the board's edge.
    eng::Color ink = eng::Color::Rgba8(0x7A, 0x4A, 0x24);
    float t = std::max(2.f, cell_ * 0.06f);
    for (Square* sq : board.squaresArray) {
        if (!sq || sq->IsNone()) continue;
        glm::vec2 at = WorldToLocal(sq->WorldPosition());
        float h = cell_ / 2;
        // A side is open when there is no neighbour or the neighbour is an empty cell.
        auto open = [&](int dc, int dr) {
            Square* n = board.GetSquare(sq->col + dc, sq->row + dr, true);
            return !n || n->IsNone();
        };
        // Row numbers grow downwards and local y upwards, so the row before lies at +h. Lines are
        // longer than the cell by their own thickness, which closes the outline at the corners.
        if (open(0, -1)) Quad(c, "pixel", at + glm::vec2(0, h), {cell_ + t, t}, 0, ink);
        if (open(0, 1)) Quad(c, "pixel", at + glm::vec2(0, -h), {cell_ + t, t}, 0, ink);
        if (open(-1, 0)) Quad(c, "pixel", at + glm::vec2(-h, 0), {t, cell_ + t}, 0, ink);
        if (open(1, 0)) Quad(c, "pixel", at + glm::vec2(h, 0), {t, cell_ + t}, 0, ink);
    }
}

void Match3BoardView::DrawPieces(Ctx& c, const FieldBoard& board) {
    // A package's shock wave pushes the pieces two and three cells away outwards for a moment.
    pushes_.clear();
    // Gathered once per draw so that PushOffset need not search the effects for each piece. The
    // second value is the progress from 0 to 1 over 0.6 seconds.
    if (LevelManager* lm = LevelManager::Instance())
        for (const BoardEffect& e : lm->effects)
            if (e.name == "_ExplosionAround" && c.now - e.start < 0.6) pushes_.push_back({e.from, static_cast<float>((c.now - e.start) / 0.6)});
    for (Square* sq : board.squaresArray) {
        Item* p = sq ? sq->item() : nullptr;
        // A piece is drawn only from the square it names as its own, so one that two squares refer
        // to during a move is not painted twice.
        if (p && p->square == sq && !p->hidden) DrawPiece(c, *p, c.now);
    }
}

// Returns a shift in local units. The sine is 0 at the start and end of the wave, so pieces leave
// and return without a jump; halfway through, a piece two cells away is moved by 0.18 of a cell.
// Several waves add up.
glm::vec2 Match3BoardView::PushOffset(glm::vec2 world) const {
    glm::vec2 off{0, 0};
    for (auto& [centre, k] : pushes_) {
        glm::vec2 d = world - centre;
        // Distance in cells along the longer axis; cell_ / scale_ is the cell width in board
        // units. The band from 1.5 to 3.5 takes in the second and third ring, and also keeps len
        // above zero for the division.
        float cells = std::max(std::fabs(d.x), std::fabs(d.y)) / std::max(0.01f, cell_ / scale_);
        if (cells < 1.5f || cells > 3.5f) continue;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        off += d / len * (std::sin(k * kPi) * 0.18f * cell_);
    }
    return off;
}

void Match3BoardView::DrawPiece(Ctx& c, const Item& p, double now) {
    // The shake is added before the conversion, so it is in board units, while the push is already
    // local.
    glm::vec2 at = WorldToLocal(p.position + p.failShake) + PushOffset(p.position);
    float size = cell_ * 0.9f * p.failScale;
    float alpha = 1;
    if (p.destroying && !p.destroyRoutineStarted && p.field && p.field->destroyTime > 0) {
        // Shrinks with a burst of its colour as it goes.
        float k = 1 - std::clamp(p.destroyTimer / p.field->destroyTime, 0.f, 1.f);
        Quad(c, "ring", at, glm::vec2(cell_ * (0.6f + k)), 0, EggColour(p.color()).WithAlpha(1 - k));
        // As the timer runs down to 0, k rises to 1 and the piece ends at 30 percent of its size
        // and half its opacity.
        size *= 1 - 0.7f * k;
        alpha = 1 - k * 0.5f;
    }
    // A new bonus piece pops in.
    if (IsSpecialType(p.currentType) && now - p.bornAt < 0.35) size *= EaseOutBack(static_cast<float>((now - p.bornAt) / 0.35));
    eng::Color tint = eng::Color::White().WithAlpha(alpha);
    // Swells and shrinks between 0.94 and 1.06 of the size, about once in 0.8 seconds, to mark a
    // piece the tutorial lets the player use.
    if (p.tutorialUsableItem) size *= 1 + 0.06f * std::sin(static_cast<float>(now) * 8);
    const char* kind = KindSprite(p.currentType);
    if (kind) {
        Quad(c, kind, at, glm::vec2(size), p.failAngle, tint);
    } else {
        // The colour is clamped to an existing sprite, so -1 draws item_0 and 7 draws item_5.
        Quad(c, "item_" + std::to_string(std::clamp(p.color(), 0, 5)), at, glm::vec2(size), 0, tint);
        if (p.currentType == SSItemsTypes::HORIZONTAL_STRIPED) Quad(c, "stripe_h", at, glm::vec2(size), 0, tint);
        if (p.currentType == SSItemsTypes::VERTICAL_STRIPED) Quad(c, "stripe_v", at, glm::vec2(size), 0, tint);
        if (p.currentType == SSItemsTypes::PACKAGE) Quad(c, "package", at, glm::vec2(size), 0, tint);
    }
    if (p.plusTime) {
        // The "+5" time marker in the piece's lower right corner.
        glm::vec2 badge = at + glm::vec2(cell_ * 0.26f, -cell_ * 0.26f);
        Quad(c, "dot", badge, glm::vec2(cell_ * 0.46f), 0, eng::Color::Rgba8(0x2F, 0x9E, 0x44).WithAlpha(alpha));
        DrawLabel(c, "+5", badge, eng::Color::White().WithAlpha(alpha), cell_ * 0.3f);
    }
    if (p.currentType == SSItemsTypes::TimeBomb) {
        // A negative warnAt means no warning has been given.
        bool warn = p.warnAt >= 0 && now - p.warnAt < 0.9;
        // The number grows by a fifth and returns within 0.6 seconds, with its peak at 0.3.
        float pulse = warn ? 1 + 0.2f * std::fabs(std::sin(static_cast<float>(now - p.warnAt) * kPi / 0.6f)) : 1;
        eng::Color col = p.timer <= 2 ? eng::Color::Rgba8(0xEE, 0x5A, 0x4F) : eng::Color::Rgba8(73, 73, 73);
        DrawNumber(c, p.timer, at + glm::vec2(0, -cell_ * 0.08f * p.failScale), col, cell_ * 0.36f * pulse * p.failScale);
    }
}

void Match3BoardView::DrawObstacles(Ctx& c, const FieldBoard& board) {
    for (Square* sq : board.squaresArray) {
        if (!sq || sq->IsNone()) continue;
        glm::vec2 at = WorldToLocal(sq->WorldPosition());
        for (const SquareLayer& layer : sq->subSquares) {
            bool under = false;
            const char* name = LayerSprite(layer.type, under);
            if (name && !under) Quad(c, name, at, glm::vec2(cell_ * 0.98f));
        }
    }
}

void Match3BoardView::DrawEffects(Ctx& c, LevelManager& lm) {
    // Expired effects go first, so the loop below meets only those still within their time.
    std::erase_if(lm.effects, [&](const BoardEffect& e) { return c.now - e.start > e.seconds; });
    for (const BoardEffect& e : lm.effects) {
        // Progress from 0 to 1. An effect of zero length counts as finished instead of dividing by
        // zero.
        float k = e.seconds > 0 ? static_cast<float>((c.now - e.start) / e.seconds) : 1.f;
        DrawEffect(c, e, std::clamp(k, 0.f, 1.f));
    }
}

void Match3BoardView::DrawEffect(Ctx& c, const BoardEffect& e, float k) {
    glm::vec2 at = WorldToLocal(e.from);
    eng::Color tint = (e.color >= 0 && e.color < 6 ? EggColour(e.color) : eng::Color::White()).WithAlpha(1 - k);
    if (e.name == "stripe") {
        // A beam that opens along the line across the board.
        glm::vec2 span = (centre_ - WorldToLocal(boardCentre_ - (boardSize_ * 0.5f))) * 2.f;
        // The beam starts at 0.3 of the board's length and reaches all of it at k = 0.28, then
        // only fades.
        float len = (e.horizontal ? std::fabs(span.x) : std::fabs(span.y)) * std::min(1.f, 0.3f + k * 2.5f);
        glm::vec2 mid = e.horizontal ? glm::vec2(centre_.x, at.y) : glm::vec2(at.x, centre_.y);
        float angle = e.horizontal ? 0.f : 90.f;
        Quad(c, "beam", mid, {len, cell_ * 0.9f}, angle, eng::Color::White().WithAlpha(1 - k));
        Quad(c, "beam", mid, {len, cell_ * 0.5f}, angle, tint);
    } else if (e.name == "lightning") {
        // A jagged bolt from the colour bomb to the piece it hits.
        glm::vec2 to = WorldToLocal(e.to), d = to - at;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Too short to have a direction; the division by len below relies on this exit.
        if (len < 1) return;
        glm::vec2 n{-d.y / len, d.x / len};
        glm::vec2 prev = at;
        for (int i = 1; i <= 6; ++i) {
            float f = i / 6.f;
            // Changes with the clock, so the bolt flickers from frame to frame. The sixth point
            // has no wobble, so the bolt ends exactly on its target.
            float wobble = i == 6 ? 0 : std::sin(f * 17.f + static_cast<float>(c.now) * 40.f) * cell_ * 0.25f;
            glm::vec2 p = at + d * f + n * wobble;
            glm::vec2 s = p - prev;
            float sl = std::sqrt(s.x * s.x + s.y * s.y);
            Quad(c, "beam", (p + prev) * 0.5f, {sl * 1.2f, cell_ * 0.35f}, std::atan2(s.y, s.x) * 180 / kPi,
                 eng::Color::Rgba8(0xFF, 0xF4, 0xA0).WithAlpha(1 - k * 0.7f));
            prev = p;
        }
    } else if (e.name == "trail") {
        // A comet on a bent path, its tail fading behind it.
        glm::vec2 to = WorldToLocal(e.to), d = to - at, n{-d.y, d.x};
        for (int i = 0; i < 8; ++i) {
            float t = std::max(0.f, k - i * 0.04f);
            // The vector n is as long as the path itself, so the bend at half way is a quarter of
            // the distance. Each ring trails the one before by 0.04 of the progress, and the early
            // ones wait at the start.
            glm::vec2 p = at + d * t + n * (std::sin(t * kPi) * 0.25f);
            Quad(c, "ring", p, glm::vec2(cell_ * (0.5f - i * 0.05f)), 0,
                 eng::Color::Rgba8(0xFF, 0xE0, 0x60).WithAlpha(1 - i / 8.f));
        }
    } else if (e.name == "wave") {
        // A failed bomb's shock wave sweeps out over the board.
        Quad(c, "ring", at, glm::vec2(cell_ * (1 + 25 * k)), 0, eng::Color::Rgba8(0xFF, 0xB0, 0x50).WithAlpha(0.8f * (1 - k)));
    } else if (e.name == "plusTime") {
        // A paid-out marker rises and fades where its piece was.
        glm::vec2 up = at + glm::vec2(0, cell_ * 1.2f * k);
        DrawLabel(c, "+5", up, eng::Color::Rgba8(0x2F, 0x9E, 0x44).WithAlpha(1 - k), cell_ * (0.45f + 0.2f * k));
    } else if (e.name == "layer") {
        // A broken layer bursts off its cell.
        SSSquareTypes type = SSSquareTypes::NONE;
        ParseSquareType(e.sprite, type);
        bool under = false;
        if (const char* name = LayerSprite(type, under))
            Quad(c, name, at, glm::vec2(cell_ * (1 + 0.5f * k)), 0, eng::Color::White().WithAlpha(1 - k));
    } else {
        // Explosions: an expanding ring with a golden core.
        bool wide = e.name == "_ExplosionAround" || e.name == "area_explosion" || e.name == "CircleExpl";
        // A wide blast grows from 0.96 to 4.16 cells across as k goes from 0 to 1, a small one
        // from 0.42 to 1.82.
        float reach = wide ? 3.2f : 1.4f;
        Quad(c, "ring", at, glm::vec2(cell_ * reach * (0.3f + k)), 0, tint);
        Quad(c, "ring", at, glm::vec2(cell_ * reach * 0.6f * (0.3f + k)), 0,
             eng::Color::Rgba8(0xFF, 0xC8, 0x3A).WithAlpha(1 - k));
    }
}

void Match3BoardView::DrawCollects(Ctx& c, LevelManager& lm) {
    for (const AnimateItems* f : lm.animateItems) {
        SSSquareTypes layer = SSSquareTypes::NONE;
        bool under = false;
        // The coloured item is the fallback; a sprite that names an item or a known layer replaces
        // it.
        std::string name = "item_" + std::to_string(std::clamp(f->color, 0, 5));
        if (f->sprite.rfind("item_", 0) == 0) {
            name = f->sprite;
        } else if (ParseSquareType(f->sprite, layer)) {
            if (const char* sprite = LayerSprite(layer, under)) name = sprite;
        }
        // Drawn at the piece's size at the flight's start scale of one half.
        Quad(c, name, WorldToLocal(f->position), glm::vec2(cell_ * 0.9f * f->scale * 2), f->angle);
    }
}

void Match3BoardView::DrawFlies(Ctx& c, LevelManager& lm) {
    // Trails are keyed by the fly's address, so those of inactive or removed flies are dropped
    // before a later fly at the same address could inherit one.
    std::erase_if(trails_, [&](auto& kv) {
        return std::none_of(lm.flies.begin(), lm.flies.end(), [&](auto& f) { return f.get() == kv.first && f->active; });
    });
    for (auto& f : lm.flies) {
        if (!f->active) continue;
        glm::vec2 at = WorldToLocal(f->position);
        auto& trail = trails_[f.get()];
        // One point is added per draw and ten are kept, so the tail's length follows the frame
        // rate as well as the speed. Point 0 is the fly itself and gets no ring.
        trail.push_front(at);
        if (trail.size() > 10) trail.pop_back();
        if (f->trail)
            for (size_t i = 1; i < trail.size(); ++i)
                Quad(c, "ring", trail[i], glm::vec2(cell_ * 0.25f * (1 - i / 10.f)), 0,
                     eng::Color::Rgba8(0xFF, 0xF4, 0xD6).WithAlpha(0.6f * (1 - i / 10.f)));
        float flap = 0.85f + 0.15f * std::sin(static_cast<float>(c.now) * 30);
        Quad(c, "fly", at, {cell_ * 0.6f * f->scale, cell_ * 0.6f * f->scale * flap}, f->angle);
    }
}

void Match3BoardView::DrawNumber(Ctx& c, int value, glm::vec2 at, eng::Color color, float height) {
    DrawLabel(c, std::to_string(value), at, color, height);
}

void Match3BoardView::DrawLabel(Ctx& c, const std::string& text, glm::vec2 at, eng::Color color, float height) {
    // Each text is rendered once, in white at 48 pixels, then tinted and scaled on drawing, so one
    // texture serves different colours and heights.
    auto it = labels_.find(text);
    if (it == labels_.end()) {
        eng::TextRequest req;
        req.runs.push_back({text, eng::Color::White()});
        req.pixelSize = 48;
        req.align = eng::TextAlign::Center;
        it = labels_.emplace(text, c.r.RenderText(req).texture).first;
    }
    const eng::Texture* tex = it->second.get();
    if (!tex) return;
    // The width follows the texture's proportions: a 60 by 48 texture drawn 24 high becomes 30
    // wide.
    float w = height * tex->width() / std::max(1, tex->height());
    eng::PixelRect src{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    DrawRect(c.r, c.s, tex, src, {at.x - w / 2, at.y - height / 2, w, height}, DrawColor(c.s) * color);
}

bool Match3BoardView::HandlesPointer(eng::PointerEventType type) const {
    return type == eng::PointerEventType::PointerDown || type == eng::PointerEventType::Drag ||
           type == eng::PointerEventType::PointerUp || type == eng::PointerEventType::BeginDrag ||
           type == eng::PointerEventType::EndDrag;
}

void Match3BoardView::OnPointerEvent(eng::PointerEventType type, eng::PointerEventData& data) {
    LevelManager* lm = LevelManager::Instance();
    if (!lm) return;
    auto local = eng::UISystem::ScreenToLocal(*gameObject(), data.position);
    if (!local) return;
    // The board or the rectangle may have changed since the last draw, and LocalToWorld depends on
    // the stored fit.
    LayoutNow();
    glm::vec2 world = LocalToWorld(*local);
    switch (type) {
        case eng::PointerEventType::PointerDown: lm->Press(world); break;
        case eng::PointerEventType::Drag:
        case eng::PointerEventType::BeginDrag: lm->PointerMove(world); break;
        // PointerUp and EndDrag both come here, so one drag can call Release twice.
        default: lm->Release(); break;
    }
}
