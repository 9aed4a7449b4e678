#include "ui/stored_layout.h"

namespace ui {
namespace {

using sim::ControlId;
using K = ControlKind;

constexpr RequestedFont kKaiBold12{"楷体_GB2312", 1200, 700};
constexpr RequestedFont kSongBold2175{"宋体", 2175, 700};
constexpr RequestedFont kLiSu1425{"隶书", 1425, 400};
constexpr RequestedFont kSongBold1425{"宋体", 1425, 700};
constexpr RequestedFont kSong15{"宋体", 1500, 400};

} // namespace

const std::array<ControlLayout, sim::kControlCount> kStoredLayout{{
    {.id = ControlId::Inching, .kind = K::Timer},
    {.id = ControlId::UpDown,
     .kind = K::CommandButton,
     .rect = {2640, 7560, 1695, 300},
     .tabIndex = 8,
     .font = kKaiBold12},
    {.id = ControlId::Balance, .kind = K::VerticalScrollBar, .rect = {480, 4680, 375, 1245}, .tabIndex = 7},
    {.id = ControlId::Calculagraph,
     .kind = K::CommandButton,
     .rect = {4440, 7560, 1455, 300},
     .tabIndex = 6,
     .font = kKaiBold12},
    {.id = ControlId::DownSet, .kind = K::Timer},
    {.id = ControlId::FloatSet, .kind = K::Timer},
    {.id = ControlId::UpSet, .kind = K::Timer},
    {.id = ControlId::WorkPre, .kind = K::TextBox, .rect = {960, 4200, 975, 495}, .tabIndex = 5, .font = kSongBold2175},
    {.id = ControlId::Spray,
     .kind = K::CommandButton,
     .rect = {5880, 240, 1215, 495},
     .tabIndex = 4,
     .font = kLiSu1425,
     .isDefault = true},
    {.id = ControlId::Exit,
     .kind = K::CommandButton,
     .rect = {9960, 7920, 1095, 495},
     .tabIndex = 3,
     .font = kSongBold1425},
    {.id = ControlId::StartDrop,
     .kind = K::CommandButton,
     .rect = {600, 7530, 1695, 300},
     .tabIndex = 2,
     .font = kKaiBold12},
    {.id = ControlId::TimeView,
     .kind = K::TextBox,
     .rect = {4560, 6240, 855, 465},
     .tabIndex = 1,
     .font = kSongBold1425},
    {.id = ControlId::Frame1,
     .kind = K::Frame,
     .rect = {400, 360, 4335, 3255},
     .tabIndex = 0,
     .backColour = SystemColour::ButtonShadow},
    {.id = ControlId::StopWatch, .kind = K::Timer},
    {.id = ControlId::Label2,
     .kind = K::Label,
     .rect = {5520, 6280, 375, 375},
     .tabIndex = 9,
     .font = kSong15,
     .backColour = SystemColour::AppWorkspace},
    {.id = ControlId::Image2, .kind = K::Image, .rect = {0, 0, 5055, 4080}, .picture = ":/assets/bezel.jpg"},
    {.id = ControlId::Image1, .kind = K::Image, .rect = {120, 0, 10935, 8415}, .picture = ":/assets/panel.bmp"},
}};

const ControlLayout& layoutOf(sim::ControlId id)
{
    return kStoredLayout.at(static_cast<std::size_t>(id));
}

} // namespace ui
