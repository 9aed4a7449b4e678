#include "ui/stored_layout.h"

namespace ui {
namespace {

using sim::ControlId;
using sim::ControlKind;

constexpr RequestedFont kKaiBold12{"楷体_GB2312", 1200, 700};
constexpr RequestedFont kSongBold2175{"宋体", 2175, 700};
constexpr RequestedFont kLiSu1425{"隶书", 1425, 400};
constexpr RequestedFont kSongBold1425{"宋体", 1425, 700};
constexpr RequestedFont kSong15{"宋体", 1500, 400};

using Layout = std::array<ControlLayout, sim::kControlCount>;

// The rows below name their control and say where and how it shows; what it is, the
// model's table says.
constexpr Layout withModelKinds(Layout rows)
{
    for (ControlLayout& row : rows)
        row.kind = sim::controlInfo(row.id).kind;
    return rows;
}

// What the window takes for granted when it builds a control from its row.
constexpr bool fitsItsKind(const ControlLayout& row)
{
    const bool needsBackColour = row.kind == ControlKind::Frame || row.kind == ControlKind::Label;
    return row.backColour.has_value() == needsBackColour && (row.picture != nullptr) == (row.kind == ControlKind::Image)
           && (!row.isDefault || row.kind == ControlKind::CommandButton);
}

} // namespace

constexpr Layout kStoredLayout = withModelKinds({{
    {.id = ControlId::Inching},
    {.id = ControlId::UpDown, .rect = {2640, 7560, 1695, 300}, .tabIndex = 8, .font = kKaiBold12},
    {.id = ControlId::Balance, .rect = {480, 4680, 375, 1245}, .tabIndex = 7},
    {.id = ControlId::Calculagraph, .rect = {4440, 7560, 1455, 300}, .tabIndex = 6, .font = kKaiBold12},
    {.id = ControlId::DownSet},
    {.id = ControlId::FloatSet},
    {.id = ControlId::UpSet},
    {.id = ControlId::WorkPre, .rect = {960, 4200, 975, 495}, .tabIndex = 5, .font = kSongBold2175},
    {.id = ControlId::Spray, .rect = {5880, 240, 1215, 495}, .tabIndex = 4, .font = kLiSu1425, .isDefault = true},
    {.id = ControlId::Exit, .rect = {9960, 7920, 1095, 495}, .tabIndex = 3, .font = kSongBold1425},
    {.id = ControlId::StartDrop, .rect = {600, 7530, 1695, 300}, .tabIndex = 2, .font = kKaiBold12},
    {.id = ControlId::TimeView, .rect = {4560, 6240, 855, 465}, .tabIndex = 1, .font = kSongBold1425},
    {.id = ControlId::Frame1, .rect = {400, 360, 4335, 3255}, .tabIndex = 0, .backColour = SystemColour::ButtonShadow},
    {.id = ControlId::StopWatch},
    {.id = ControlId::Label2,
     .rect = {5520, 6280, 375, 375},
     .tabIndex = 9,
     .font = kSong15,
     .backColour = SystemColour::AppWorkspace},
    {.id = ControlId::Image2, .rect = {0, 0, 5055, 4080}, .picture = ":/assets/bezel.jpg"},
    {.id = ControlId::Image1, .rect = {120, 0, 10935, 8415}, .picture = ":/assets/panel.bmp"},
}});

// A slip here would show only as a control drawn at another's place or stacked out of
// order, or as a widget built without what it needs.
static_assert(
    [] {
        int defaults = 0;
        for (std::size_t i = 0; i < kStoredLayout.size(); ++i) {
            const ControlLayout& row = kStoredLayout[i];
            if (row.id != sim::kControls[i].id || !fitsItsKind(row))
                return false;
            defaults += row.isDefault;
            for (std::size_t j = 0; j < i; ++j)
                if (row.tabIndex >= 0 && kStoredLayout[j].tabIndex == row.tabIndex)
                    return false;
        }
        return defaults <= 1;
    }(),
    "the layout follows the model's stored order, one row a control, each with what its kind needs");

const ControlLayout& layoutOf(sim::ControlId id)
{
    return kStoredLayout.at(static_cast<std::size_t>(id));
}

} // namespace ui
