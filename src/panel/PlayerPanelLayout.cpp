// The player panel's layout table. Units are canvas units on the 1080-wide
// canvas; y grows upwards, so rows placed from a top edge have negative y.
// The pull-up panels are designed at 1040 x 1240 and scaled by the builder.
// Rows are written with the edge or corner they are placed from (the
// element's own pivot is the same point of itself) and turned into the shared
// screen-layout table; the few rows hidden at the start are listed with them.

#include "panel/PlayerPanelLayout.h"

#include <deque>
#include <string>
#include <vector>

namespace PlayerPanelLayout {
namespace {

using engine::TextAlign;

// The point of the parent a row hangs from. By default the same point of the element itself is its
// pivot, so x and y are the gap between two matching points: from a right edge, x is negative to
// move inwards, and from a bottom edge y is positive to move up.
enum class At { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// How a row is written here; Kind names what the shared builder makes.
namespace Kind {
constexpr ui::Kind Group = ui::Kind::Panel;
constexpr ui::Kind Picture = ui::Kind::Image;
// Not ui::Kind::Button: in this file Kind::Button is a bare tappable picture, and text on it has
// to be a row of its own, as the skill and tournament buttons do.
constexpr ui::Kind Button = ui::Kind::Tappable;  // a picture that takes taps
// This is the one that maps to ui::Kind::Button, which is the kind ElementOf tests for. A row
// changed from Button to Caption therefore also loses its own colour there.
constexpr ui::Kind Caption = ui::Kind::Button;   // with the caption pair "Text"
constexpr ui::Kind Pair = ui::Kind::Text;
constexpr ui::Kind Label = ui::Kind::Label;
constexpr ui::Kind Slider = ui::Kind::Slider;
constexpr ui::Kind Input = ui::Kind::Input;
constexpr ui::Kind List = ui::Kind::List;
}  // namespace Kind

// Rows are filled by position, so a row that sets a late field must spell out the ones before it.
// That is why pictures, lists and groups carry a text size and an alignment: they are steps on the
// way to the colour or to the closing pair of bools, of which the second is `active`.
struct Row {
  const char* parent;
  const char* name;
  ui::Kind kind;
  At at;
  float x, y, w, h;
  const char* sprite = "";
  ui::TextSize fontSize = 34;
  TextAlign align = TextAlign::Center;
  engine::Color color{1, 1, 1, 1};
  bool unusedBlocks = false;  // every picture takes touches
  bool active = true;
  engine::Vec2 pivot{-1, -1};  // when the pivot is not the anchor's own point
};

// Gives the point as fractions of width and height with y upwards: {0, 0} is the bottom left
// corner and {1, 1} the top right. The return after the switch covers a value outside the enum and
// gives the centre, so the function cannot run off its end.
engine::Vec2 PointOf(At at) {
  switch (at) {
    case At::TopLeft: return {0, 1};
    case At::Top: return {0.5f, 1};
    case At::TopRight: return {1, 1};
    case At::Left: return {0, 0.5f};
    case At::Centre: return {0.5f, 0.5f};
    case At::Right: return {1, 0.5f};
    case At::BottomLeft: return {0, 0};
    case At::Bottom: return {0.5f, 0};
    case At::BottomRight: return {1, 0};
  }
  return {0.5f, 0.5f};
}

// Turns a row into the shared form; the table and the list-row cells both go through here. Note
// that the element takes its own name first and the parent second, the reverse of a Row. For
// example, labelTime at TopRight with -20, -20 and 340 x 60 has its top right corner 20 left of
// and 20 below the bar's.
ui::Element ElementOf(const Row& row) {
  ui::Element e{row.name, row.parent, row.kind, PointOf(row.at), {row.x, row.y}, {row.w, row.h}};
  e.sprite = row.sprite;
  // A captioned button's colour tints its picture; its caption is always dark text.
  e.color = row.kind == ui::Kind::Button ? engine::Color{1, 1, 1, 1} : row.color;
  e.fontSize = row.fontSize;
  e.align = row.align;
  // A negative x marks a pivot that was not given, since real pivots run from 0 to 1. Only x is
  // tested, so a row that gives a pivot must give both numbers.
  e.pivot = row.pivot.x < 0 ? PointOf(row.at) : row.pivot;
  return e;
}

// The table as the rows are added, with the paths of the rows hidden at first.
class Table {
 public:
  // Keeps rows in the order they are added, hidden ones included: a hidden row is still an element
  // to build, and its path is noted besides. In MakeRows a parent is added before its children,
  // and new rows should keep to that.
  void push_back(const Row& row) {
    elements_.push_back(ElementOf(row));
    // The path is built from the parent's full path, so panelPersona under panelsArea is noted as
    // "panelsArea/panelPersona". A row at the root has no parent and is noted by its bare name,
    // without a leading slash.
    if (!row.active) {
      const std::string parent = row.parent;
      hidden_.push_back(parent.empty() ? std::string(row.name) : parent + "/" + row.name);
    }
  }
  std::vector<ui::Element> elements_;
  std::vector<std::string> hidden_;
};

// Body texts and list rows are laid out at the body size; best fit takes a
// long translation down to the floor, no further.
constexpr float kBody = engine::kBodyTextFloor;
// Counts on a cell's corner or a badge, and the figures beside the top bar's
// gauges: small captions, laid out under the body size.
constexpr ui::TextSize kSmall = ui::Small(30);
constexpr engine::Color kWhite{1, 1, 1, 1};
// Dark enough to read on the paper's shaded parts too.
constexpr engine::Color kInk{0.1f, 0.1f, 0.13f, 1};
constexpr engine::Color kBackdrop{0, 0, 0, 0.6f};
constexpr engine::Color kToastInk{1, 1, 1, 1};
// Alpha 0 makes the toast's background fully transparent in the table, while kToastInk is opaque.
// The glow picture on the toast starts with alpha 0 as well.
constexpr engine::Color kToastBg{0.1f, 0.12f, 0.16f, 0};
constexpr engine::Color kSoft{1, 1, 1, 0.95f};
// A pearl or coin picture beside a price, and the room left between them.
constexpr float kPriceIcon = 52;
// Icon and gap together take 60 units. The skill rows subtract that sum both from the text's
// position and from its width, so changing either number moves the price and resizes it in step.
constexpr float kPriceIconGap = 8;

// The parts every pull-up panel has: its picture, a title pair and a close button.
void PanelFrame(Table& rows, const char* name, const char* title, const char* close) {
  // The trailing false hides the panel at the start, and with it all that hangs under it. Pages
  // and cards inside can therefore stay active in the table and still not show until their panel
  // is shown.
  rows.push_back({"panelsArea", name, Kind::Picture, At::Centre, 0, 0, kPanelWidth, kPanelHeight, "sPanelBg", 34,
                  TextAlign::Center, kSoft, true, false});
  const std::string base = name;
  // A deque and not a vector, because adding to a deque's end leaves the earlier strings where
  // they are. A vector would move them as it grows, and the c_str() pointers already stored in
  // rows could then point at freed memory.
  static std::deque<std::string> paths;  // row parents must outlive the table
  paths.push_back("panelsArea/" + base);
  const char* parent = paths.back().c_str();
  // The title stands on the frame's wooden top edge: light letters, ringed in dark by the builder.
  rows.push_back({parent, title, Kind::Pair, At::Top, 0, -25, 700, 80, "", ui::Title(44), TextAlign::Center, kWhite});
  rows.push_back({parent, close, Kind::Button, At::TopRight, -15, -15, 120, 120, "sBtnClose"});
}

// A gear card: picture, title, description and info, the card itself a button.
// A card with a description (rod, reel) is taller, so its two lines keep
// their size in every language.
constexpr float kCardH = 180;
// Title, description and info fill this height exactly: the title ends 54 below the top, the
// description runs from 54 to 174, and the info, 42 high and 4 above the bottom, starts at 220 -
// 46 = 174. Lowering the height makes the last two overlap.
constexpr float kDescribedCardH = 220;
constexpr float kCardGap = 10;
// Adds one card and its children under the path parent/name. `y` is the card's top, measured down
// from the top of the gear tab, and `description` chooses the tall form. The children have the
// same names in each card, so they can be told apart only by full path.
void Card(Table& rows, const char* parent, const char* name, float y, bool description) {
  static std::deque<std::string> paths;
  const float h = description ? kDescribedCardH : kCardH;
  rows.push_back({parent, name, Kind::Button, At::Top, 0, y, 1000, h, "sCardBg"});
  paths.push_back(std::string(parent) + "/" + name);
  const char* card = paths.back().c_str();
  // The picture ends at 180 and the texts start at 200, running 780 to 980 on a card 1000 wide.
  rows.push_back({card, "Image", Kind::Picture, At::Left, 10, 0, 170, 170, ""});
  rows.push_back({card, "Title", Kind::Pair, At::TopLeft, 200, -6, 780, 48, "", ui::Title(38), TextAlign::Left, kInk});
  if (description) {
    rows.push_back(
        {card, "Description", Kind::Pair, At::TopLeft, 200, -54, 780, 120, "", kBody, TextAlign::UpperLeft, kInk});
    rows.push_back({card, "Info", Kind::Pair, At::BottomLeft, 200, 4, 780, 42, "", kBody, TextAlign::Left, kInk});
  } else {
    // Without a description the info hangs from the top instead, just under the title, and takes
    // two lines' room: 62 to 172 on a card of 180.
    rows.push_back({card, "Info", Kind::Pair, At::TopLeft, 200, -62, 780, 110, "", kBody, TextAlign::UpperLeft, kInk});
  }
}
// The cards' tops in a gear tab: two described cards, then plain ones.
constexpr float kCardY[] = {0, -(kDescribedCardH + kCardGap), -2 * (kDescribedCardH + kCardGap),
                            -2 * (kDescribedCardH + kCardGap) - kCardH - kCardGap};
// Below three cards: the slider's caption and the slider.
constexpr float kSliderNameY = kCardY[3] + 10;
// With the numbers above, kCardY is 0, -230, -460 and -650. The third card ends at -640, where the
// caption starts; the caption is 60 high and the slider runs from -710 to -800. The take-rod
// button begins at -840 in a tab 960 high, so 40 units are free.
constexpr float kSliderY = kSliderNameY - 70;

// A window over a panel: a picture that takes every touch, hidden at first.
void Window(Table& rows, const char* parent, const char* name, float w, float h) {
  // Centred on its parent and hidden on its own account, so showing the panel or page it belongs
  // to does not show the window. The close and answer buttons are added by the caller.
  rows.push_back({parent, name, Kind::Picture, At::Centre, 0, 0, w, h, "sWindowBg", 34, TextAlign::Center, kWhite,
                  true, false});
}

// Builds the whole table, from the backdrop up to the big message. Parents are written as full
// paths in string constants, so renaming an element means changing the constants and paths below
// it too. It fills static path stores on the way, so it is meant to run once, through TheTable.
Table MakeRows() {
  Table r;
  // ---- backdrop behind the open panel
  r.push_back({"", "oDarkBg", Kind::Picture, At::Centre, 0, 0, 1080, 2800, "", 34, TextAlign::Center, kBackdrop,
               true, false});
  // ---- top bar (placed below the safe area's top by the builder)
  r.push_back({"", "oTopBar", Kind::Picture, At::Top, 0, 0, 1080, kTopBarHeight, "sTopBarBg", 34, TextAlign::Center,
               engine::Color{0.1f, 0.14f, 0.2f, 0.85f}});
  const char* B = "oTopBar";
  r.push_back({B, "btnToBase", Kind::Button, At::TopLeft, 20, -20, 130, 130, "sBtnToBase"});
  r.push_back({B, "oLevelBg", Kind::Picture, At::TopLeft, 165, -20, 130, 130, "sLevelStar"});
  r.push_back({B, "lblTopLevel", Kind::Label, At::TopLeft, 165, -20, 130, 130, "", 44, TextAlign::Center, kWhite});
  r.push_back({B, "oTopCoin", Kind::Picture, At::TopLeft, 320, -22, 56, 56, "sCoin"});
  // The money runs from 386 to 700 and the time, 340 wide from the right, starts at 720 on the
  // 1080 canvas. Twenty units are left between them for long numbers or clock texts.
  r.push_back({B, "lblTopMoney", Kind::Label, At::TopLeft, 386, -20, 314, 60, "", 38, TextAlign::Left, kWhite});
  r.push_back({B, "labelTime", Kind::Pair, At::TopRight, -20, -20, 340, 60, "", 36, TextAlign::Right, kWhite});
  r.push_back({B, "oTirednessFrame", Kind::Picture, At::TopLeft, 320, -92, 560, 44, "sBarFrame", 34,
               TextAlign::Center, engine::Color{0, 0, 0, 0.5f}});
  // Starts as a sliver 5 wide. Its pivot is the middle of its left edge, so a greater width grows
  // it to the right; a full bar is the frame's 560. The experience bar below is built in the same
  // way.
  r.push_back({"oTopBar/oTirednessFrame", "oTiredness", Kind::Picture, At::Left, 0, 0, 5, 44, "sBarTiredness", 34,
               TextAlign::Center, engine::Color{0.9f, 0.35f, 0.25f, 1}});
  r.push_back({B, "txtTirednessTop", Kind::Label, At::TopLeft, 890, -92, 170, 44, "", kSmall, TextAlign::Left, kWhite});
  r.push_back({B, "oExpFrame", Kind::Picture, At::TopLeft, 320, -146, 560, 44, "sBarFrame", 34, TextAlign::Center,
               engine::Color{0, 0, 0, 0.5f}});
  r.push_back({"oTopBar/oExpFrame", "oExp", Kind::Picture, At::Left, 0, 0, 5, 44, "sBarExp", 34, TextAlign::Center,
               engine::Color{0.3f, 0.75f, 0.3f, 1}});
  r.push_back({B, "txtExpTop", Kind::Label, At::TopLeft, 890, -146, 170, 44, "", kSmall, TextAlign::Left, kWhite});

  // ---- recent messages, above the bottom row
  r.push_back({"", "txtLastMessages", Kind::Pair, At::Bottom, 0, kRecentMessagesY, 1040, kRecentMessagesHeight, "", kBody,
               TextAlign::LowerLeft, kWhite});

  // ---- bottom row (placed above the safe area's bottom by the builder)
  r.push_back({"", "panelBottomIcons", Kind::Picture, At::Bottom, 0, 0, 1080, kBottomRowHeight, "sBottomBarBg", 34,
               TextAlign::Center, engine::Color{0.1f, 0.14f, 0.2f, 0.85f}});
  {
    const char* buttons[] = {"btnPersona", "btnRods", "btnInventory", "btnSadok", "btnQuest", "btnMessages"};
    const char* sprites[] = {"sIconPerson", "sIconRods", "sIconInventory", "sIconSadok", "sIconQuest", "sIconMessages"};
    // The rods, keepnet, tasks and messages buttons carry a badge "Text" (the scene's builder adds them).
    for (int i = 0; i < 6; ++i) {
      // Six buttons of 164 at a step of 178 run from 12 to 1066, which leaves 14 between
      // neighbours and at the right end. The step is a float on purpose: a value worked out from
      // the int `i` would be a narrowing conversion inside these braces, and that does not
      // compile.
      r.push_back({"panelBottomIcons", buttons[i], Kind::Button, At::BottomLeft, 12 + i * 178.0f, 10, 164, 160,
                   sprites[i]});
    }
  }

  // ---- the pull-up panels' area (scaled by the builder), after the bars:
  // on a short screen an open panel reaches over the bottom row.
  r.push_back({"", "panelsArea", Kind::Group, At::Bottom, 0, kBottomRowHeight + kPanelGap, kPanelWidth,
               kPanelHeight});

  // ---- person panel: title, six tabs in two rows of three, six pages
  PanelFrame(r, "panelPersona", "lblPerson", "btnClosePerson");
  const char* P = "panelsArea/panelPersona";
  // Tab pictures 1 to 3 are the selected looks for left, middle and right, and 4 to 6 the
  // unselected ones. Only this tab starts with a selected look; the other five take 5, 6, 4, 5, 6
  // after their column. The ink colour given here is replaced by white in ElementOf.
  r.push_back({P, "btnPersonaMain", Kind::Caption, At::TopLeft, 30, -130, 320, 110, "aTabSprites1", 34,
               TextAlign::Center, kInk});
  r.push_back({P, "btnPersonaStat", Kind::Caption, At::Top, 0, -130, 320, 110, "aTabSprites5", 34,
               TextAlign::Center, kInk});
  r.push_back({P, "btnPersonaQuest", Kind::Caption, At::TopRight, -30, -130, 320, 110, "aTabSprites6", 34,
               TextAlign::Center, kInk});
  r.push_back({P, "btnPersonaSkills", Kind::Caption, At::TopLeft, 30, -250, 320, 110, "aTabSprites4", 34,
               TextAlign::Center, kInk});
  r.push_back({P, "btnPersonaTournament", Kind::Caption, At::Top, 0, -250, 320, 110, "aTabSprites5", 34,
               TextAlign::Center, kInk});
  r.push_back({P, "btnPersonaPrizes", Kind::Caption, At::TopRight, -30, -250, 320, 110, "aTabSprites6", 34,
               TextAlign::Center, kInk});
  for (const char* page :
       {"oPersonMain", "oPersonStat", "oPersonQuest", "oPersonSkill", "oPersonToutnament", "oPersonPrize"}) {
    // The six pages share one rectangle, so two shown together would lie over each other, and none
    // is listed as hidden. The second tab row ends at 360, the page starts at 380 and ends at
    // 1210, which leaves 30 on a panel 1240 high.
    r.push_back({P, page, Kind::Group, At::Top, 0, -380, 1000, 830});
  }

  // main page
  const char* M = "panelsArea/panelPersona/oPersonMain";
  r.push_back({M, "lblNickname", Kind::Pair, At::Top, 0, 0, 960, 56, "", 34, TextAlign::Left, kInk});
  r.push_back({M, "inputNickname", Kind::Input, At::Top, 0, -62, 960, 100, "sInputBg"});
  // Has the same rectangle as inputNickname above, so a change to one must be made to the other.
  // The placeholder below hangs under inputNickname alone.
  r.push_back({M, "inputNicknamePro", Kind::Input, At::Top, 0, -62, 960, 100, "sInputBg"});
  r.push_back({"panelsArea/panelPersona/oPersonMain/inputNickname", "lblNicknamePlaceholder", Kind::Pair, At::Centre,
               0, 0, 920, 80, "", kBody, TextAlign::Left, engine::Color{0.45f, 0.45f, 0.5f, 1}});
  r.push_back({M, "lblNicknameHint", Kind::Pair, At::Top, 0, -168, 960, 50, "", kBody, TextAlign::Left, kInk});
  r.push_back({M, "oPersonInfo", Kind::Group, At::Top, 0, -240, 960, 560});
  {
    const char* I = "panelsArea/panelPersona/oPersonMain/oPersonInfo";
    const char* captions[] = {"txtLevel", "txtExp", "txtMoney", "txtKlad", "txtTransport", "txtHouses"};
    const char* values[] = {"txtLevelValue", "txtExpValue",      "txtMonetValue",
                            "txtKladValue",  "txtTransportValue", "txtHousesValue"};
    for (int i = 0; i < 6; ++i) {
      // Six lines at a step of 92 put the last at -460 to -540, inside the group's 560. The
      // caption takes 400 from the left and the value 540 from the right, 20 apart in 960.
      // Captions and values are matched by index, so the two arrays must keep the same order.
      const float y = -i * 92.0f;
      r.push_back({I, captions[i], Kind::Pair, At::TopLeft, 0, y, 400, 80, "", kBody, TextAlign::Left, kInk});
      r.push_back({I, values[i], Kind::Label, At::TopRight, 0, y, 540, 80, "", kBody, TextAlign::Left, kInk});
    }
  }

  // statistics page
  r.push_back({"panelsArea/panelPersona/oPersonStat", "statWrap", Kind::List, At::Top, 0, 0, 1000, 830, "",
               34, TextAlign::Center, engine::Color{1, 1, 1, 0}});

  // tasks page
  const char* Q = "panelsArea/panelPersona/oPersonQuest";
  // Stands above the list, not on it: it ends at 100 and the list starts at 110, so both can show
  // without touching. The list then fills the page to its 830.
  r.push_back({Q, "txtNoActiveQuest", Kind::Pair, At::Top, 0, -20, 960, 80, "", kBody, TextAlign::Center, kInk});
  r.push_back({Q, "questsWrap", Kind::List, At::Top, 0, -110, 1000, 720, "", 34, TextAlign::Center,
               engine::Color{1, 1, 1, 0}});

  // skills page
  const char* S = "panelsArea/panelPersona/oPersonSkill";
  r.push_back({S, "txtSkillHeader", Kind::Pair, At::Top, 0, 0, 960, 60, "", ui::Title(40), TextAlign::Center, kInk});
  // The icon's right edge stands at 1000 - 330 = 670 and the count starts at 680, so the pearl
  // sits 10 before the left-aligned number.
  r.push_back({S, "oPearlIcon", Kind::Picture, At::TopRight, -330, -70, 50, 50, "sPearl"});
  r.push_back({S, "txtPearlsCount", Kind::Label, At::TopRight, -20, -70, 300, 50, "", kBody, TextAlign::Left, kInk});
  {
    const char* skills[] = {"oSkillFastRod", "oSkillEkonomy", "oSkillSadok", "oSkillPearls"};
    static std::deque<std::string> paths;
    for (int i = 0; i < 4; ++i) {
      // Tall enough for a description on two lines in every script.
      r.push_back({S, skills[i], Kind::Picture, At::Top, 0, -125 - i * 176.0f, 1000, 172, "sRowBg"});
      // Two paths are stored per skill, the row's and its button's. The pointer `row` is still
      // used after the second one is added, which is sound because a deque does not move its
      // elements when it grows at the end.
      paths.push_back(std::string(S) + "/" + skills[i]);
      const char* row = paths.back().c_str();
      // The name ends at 48, where the description starts, and that ends at 168 of the row's 172.
      // Both stop at 660, the left edge of the price and of the button, so widening them runs into
      // the right-hand part.
      r.push_back({row, "Name", Kind::Pair, At::TopLeft, 20, -4, 640, 44, "", ui::Title(36), TextAlign::Left, kInk});
      r.push_back({row, "Desc", Kind::Pair, At::TopLeft, 20, -48, 640, 120, "", kBody, TextAlign::UpperLeft, kInk});
      // A price in pearls reads with the pearl beside it: the number ends at
      // the pearl (both hang from the right edge; the panel mirrors them for
      // a right-to-left text).
      r.push_back({row, "Count", Kind::Pair, At::Right, -20 - kPriceIcon - kPriceIconGap, 0, 320 - kPriceIcon -
                   kPriceIconGap, 60, "", kBody, TextAlign::Right, kInk});
      // Count with its pearl, and Button with its own, take the same 320 units at the row's right:
      // the count runs from 660 to 920 and the pearl from 928 to 980, over the button's 660 to
      // 980. They are alternatives for one place.
      r.push_back({row, "CountPearl", Kind::Picture, At::Right, -20, 0, kPriceIcon, kPriceIcon, "sPearl"});
      r.push_back({row, "Button", Kind::Button, At::Right, -20, 0, 320, 120, "sBtnGreen"});
      paths.push_back(std::string(row) + "/Button");
      const char* button = paths.back().c_str();
      r.push_back({button, "Text", Kind::Pair, At::Right, -12 - kPriceIcon - kPriceIconGap, 0,
                   320 - 24 - kPriceIcon - kPriceIconGap, 104, "", kBody, TextAlign::Right, ui::kDarkText});
      // Same arrangement inside the button, with a margin of 12: the text is 320 - 24 - 60 = 236
      // wide and runs from 12 to 248, and the pearl from 256 to 308.
      r.push_back({button, "Pearl", Kind::Picture, At::Right, -12, 0, kPriceIcon, kPriceIcon, "sPearl"});
    }
  }
  Window(r, S, "oPanelMessage", 900, 500);
  // Ends 360 below the top of a window 500 high. At 760 wide in 900 it leaves 70 on either side.
  r.push_back({"panelsArea/panelPersona/oPersonSkill/oPanelMessage", "txtSkillMessage", Kind::Pair, At::Top, 0,
               -60, 760, 300, "", kBody, TextAlign::Center, kInk});
  r.push_back({"panelsArea/panelPersona/oPersonSkill/oPanelMessage", "bntClosePanelMessage", Kind::Button,
               At::TopRight, -10, -10, 120, 120, "sBtnClose"});

  // tournaments page
  const char* T = "panelsArea/panelPersona/oPersonToutnament";
  // Hangs from the page and not from one of the two panels, so it stays when they are swapped. It
  // takes the lowest 60 of the page's 830, and the panels end at 740.
  r.push_back({T, "lblTourStat", Kind::Pair, At::Bottom, 0, 0, 960, 60, "", kBody, TextAlign::Center, kInk});
  r.push_back({T, "oTourAvailListPanel", Kind::Group, At::Top, 0, 0, 1000, 740});
  {
    const char* A = "panelsArea/panelPersona/oPersonToutnament/oTourAvailListPanel";
    r.push_back({A, "lblTitleTourList", Kind::Pair, At::Top, 0, 0, 960, 60, "", ui::Title(40), TextAlign::Center, kInk});
    const char* names[] = {"txtTour1Name", "txtTour2Name", "txtTour3Name"};
    const char* joins[] = {"btnTourJoin1", "btnTourJoin2", "btnTourJoin3"};
    const char* captions[] = {"txtTour1Join", "txtTour2Join", "txtTour3Join"};
    static std::deque<std::string> paths;
    for (int i = 0; i < 3; ++i) {
      // Tournaments stand 215 apart with texts 200 high; the third runs from 510 to 710 in a panel
      // of 740. The join button is 120 high and starts 40 lower than its text, which centres it on
      // the 200.
      const float y = -80 - i * 215.0f;
      r.push_back({A, names[i], Kind::Pair, At::TopLeft, 20, y, 620, 200, "", kBody, TextAlign::Left, kInk});
      r.push_back({A, joins[i], Kind::Button, At::TopRight, -20, y - 40, 320, 120, "sBtnGreen"});
      paths.push_back(std::string(A) + "/" + joins[i]);
      r.push_back({paths.back().c_str(), captions[i], Kind::Pair, At::Centre, 0, 0, 296, 104, "", kBody,
                   TextAlign::Center, kWhite});
    }
  }
  // Fills the same rectangle as oTourAvailListPanel and starts hidden, so the list of tournaments
  // is what shows first. Showing both would draw one over the other.
  r.push_back({T, "oTourCurrentPanel", Kind::Group, At::Top, 0, 0, 1000, 740, "", 34, TextAlign::Center, kWhite,
               false, false});
  {
    const char* C = "panelsArea/panelPersona/oPersonToutnament/oTourCurrentPanel";
    r.push_back({C, "lblTitleCurrentTour", Kind::Pair, At::Top, 0, 0, 960, 60, "", ui::Title(40), TextAlign::Center, kInk});
    r.push_back({C, "txtTourName", Kind::Pair, At::Top, 0, -66, 960, 110, "", kBody, TextAlign::Center, kInk});
    const char* rows[] = {"txtRow1", "txtRow2", "txtRow3", "txtRow4", "txtRow5"};
    for (int i = 0; i < 5; ++i) {
      // Five rows at a step of 62 run from 186 to 492, and the time left starts at 506. A sixth
      // row would cover that text.
      r.push_back({C, rows[i], Kind::Pair, At::Top, 0, -186 - i * 62.0f, 900, 58, "", kBody, TextAlign::Left, kInk});
    }
    r.push_back({C, "txtTimeLeft", Kind::Pair, At::Top, 0, -506, 960, 60, "", kBody, TextAlign::Center, kInk});
    r.push_back({C, "btnCancelTour", Kind::Button, At::Top, 0, -590, 420, 120, "sBtnRed"});
    r.push_back({"panelsArea/panelPersona/oPersonToutnament/oTourCurrentPanel/btnCancelTour", "txtBtnCancelTour",
                 Kind::Pair, At::Centre, 0, 0, 396, 104, "", kBody, TextAlign::Center, kWhite});
  }
  Window(r, T, "oTourMessage", 960, 760);
  {
    const char* W = "panelsArea/panelPersona/oPersonToutnament/oTourMessage";
    r.push_back({W, "txtTourMessage", Kind::Pair, At::Top, 0, -110, 860, 450, "", kBody, TextAlign::Center, kInk});
    r.push_back({W, "btnTourCloseMessage", Kind::Button, At::TopRight, -10, -10, 110, 110, "sBtnClose"});
    const char* buttons[] = {"btnTourConfirmMessage", "btnTourCancelMessage", "btnYesCancelTour", "btnNoCancelTour"};
    const char* captions[] = {"txtTourConfirmMessage", "txtTourCancelMessage", "txtYesCancelTour",
                              "txtNoCancelTour"};
    static std::deque<std::string> paths;
    for (int i = 0; i < 4; ++i) {
      // Even entries go left in green and odd ones right in red. So btnTourConfirmMessage and
      // btnYesCancelTour lie on the same spot, as do btnTourCancelMessage and btnNoCancelTour: the
      // window serves two questions, and one pair of buttons has to be hidden while the other is
      // in use.
      const bool left = i % 2 == 0;
      // On a window 960 wide the left button takes 50 to 450 and the right one 510 to 910. Their
      // tops are at 600, 40 below the end of the message text.
      r.push_back({W, buttons[i], Kind::Button, left ? At::BottomLeft : At::BottomRight, left ? 50.0f : -50.0f, 40,
                   400, 120, left ? "sBtnGreen" : "sBtnRed"});
      paths.push_back(std::string(W) + "/" + buttons[i]);
      r.push_back({paths.back().c_str(), captions[i], Kind::Pair, At::Centre, 0, 0, 376, 104, "", kBody,
                   TextAlign::Center, kWhite});
    }
  }

  // prizes page: six badges in two rows of three
  {
    const char* Z = "panelsArea/panelPersona/oPersonPrize";
    // In the order of the controller's prize message types 1 to 6 and of its aPrizes pictures, so
    // badge i goes with type i + 1. The sprites below follow the same order.
    const char* badges[] = {"btnPrizeFishType", "btnPrizeFishCount", "btnPrizeQuest",
                            "btnPrizePearls",   "btnPrizeOnline",    "btnPrizeRelease"};
    const char* sprites[] = {"sPrizeFishType", "sPrizeFishCount", "sPrizeQuest",
                             "sPrizePearls",   "sPrizeOnline",    "sPrizeRelease"};
    static std::deque<std::string> paths;
    for (int i = 0; i < 6; ++i) {
      // i / 3 is a whole-number division and gives the row, i % 3 the column. Badge 4, for
      // example, is in row 1 and column 1, at 350, -380. The third column ends at 980 on the
      // page's 1000.
      r.push_back({Z, badges[i], Kind::Button, At::TopLeft, 20 + (i % 3) * 330.0f, -20 - (i / 3) * 360.0f, 300, 300,
                   sprites[i]});
      paths.push_back(std::string(Z) + "/" + badges[i]);
      r.push_back({paths.back().c_str(), "Text", Kind::Label, At::Bottom, 0, 10, 200, 60, "", 36, TextAlign::Center,
                   kWhite});
    }
  }

  // ---- gear panel: three rod-type tabs, one sub-panel each
  PanelFrame(r, "panelRods", "lblRods", "btnCloseInventoryRods");
  const char* R = "panelsArea/panelRods";
  // The feeder tab has the selected look, and to match it oPanelRodFeeder is the one sub-panel
  // below that is not hidden. Starting on another tab means changing both.
  r.push_back({R, "btnRodFeeder", Kind::Caption, At::TopLeft, 30, -130, 320, 110, "aTabSprites1", kBody,
               TextAlign::Center, kInk});
  r.push_back({R, "btnRodBobber", Kind::Caption, At::Top, 0, -130, 320, 110, "aTabSprites5", kBody, TextAlign::Center,
               kInk});
  r.push_back({R, "btnRodSpinning", Kind::Caption, At::TopRight, -30, -130, 320, 110, "aTabSprites6", kBody,
               TextAlign::Center, kInk});
  r.push_back({R, "oPanelRodFeeder", Kind::Group, At::Top, 0, -260, 1000, 960});
  r.push_back({R, "oPanelRodBobber", Kind::Group, At::Top, 0, -260, 1000, 960, "", 34, TextAlign::Center, kWhite,
               false, false});
  r.push_back({R, "oPanelRodSpinning", Kind::Group, At::Top, 0, -260, 1000, 960, "", 34, TextAlign::Center, kWhite,
               false, false});
  {
    const char* F = "panelsArea/panelRods/oPanelRodFeeder";
    Card(r, F, "btnChangeRodFeeder", kCardY[0], true);
    Card(r, F, "btnChangeReelFeeder", kCardY[1], true);
    Card(r, F, "btnChangeBaitFeeder", kCardY[2], false);
    // The feeder tab is the one with a fourth card, in the place where the other two have a
    // slider. It ends at 830 and the take-rod button starts at 840, so there are 10 units to
    // spare.
    Card(r, F, "btnChangePrikorm", kCardY[3], false);
    r.push_back({F, "btnTakeRodFeeder", Kind::Caption, At::Bottom, 0, 0, 520, 120, "sBtnGreen", 34,
                 TextAlign::Center, kWhite});
    const char* B = "panelsArea/panelRods/oPanelRodBobber";
    Card(r, B, "btnChangePopRod", kCardY[0], true);
    Card(r, B, "btnChangePopReel", kCardY[1], true);
    Card(r, B, "btnChangePopBait", kCardY[2], false);
    r.push_back(
        {B, "txtDepthName", Kind::Pair, At::TopLeft, 20, kSliderNameY, 560, 60, "", kBody, TextAlign::Left, kInk});
    // Name and value share the line above the slider: 20 to 580 for the name, 600 to 980 for the
    // value. The spinning tab has no value text, so its caption takes the full width.
    r.push_back(
        {B, "txtDepthValue", Kind::Pair, At::TopRight, -20, kSliderNameY, 380, 60, "", kBody, TextAlign::Right, kInk});
    r.push_back({B, "sliderPoplavok", Kind::Slider, At::Top, 0, kSliderY, 940, 90, "sSlider"});
    r.push_back({B, "btnTakeRodPoplavok", Kind::Caption, At::Bottom, 0, 0, 520, 120, "sBtnGreen", 34,
                 TextAlign::Center, kWhite});
    const char* N = "panelsArea/panelRods/oPanelRodSpinning";
    Card(r, N, "btnChangeSpinRod", kCardY[0], true);
    Card(r, N, "btnChangeSpinReel", kCardY[1], true);
    Card(r, N, "btnChangeSpinLure", kCardY[2], false);
    r.push_back({N, "txtSpeedName", Kind::Pair, At::Top, 0, kSliderNameY, 960, 60, "", kBody, TextAlign::Left, kInk});
    r.push_back({N, "sliderSpinning", Kind::Slider, At::Top, 0, kSliderY, 940, 90, "sSlider"});
    r.push_back({N, "btnTakeRodSpinning", Kind::Caption, At::Bottom, 0, 0, 520, 120, "sBtnGreen", 34,
                 TextAlign::Center, kWhite});
  }

  // ---- inventory panel: consumables grid, keepnet and chair cards, windows
  PanelFrame(r, "panelInventory", "lblInventory", "btnCloseInventory");
  const char* V = "panelsArea/panelInventory";
  {
    // The position in this list decides the cell, filled left to right and then down. The depth
    // meter has to stay last, because the loop tells it by its index, 17; a new item goes before
    // it, and the 18 and the 17s go up by one.
    const char* buttons[] = {"oBtnSoupPower", "oBtnSoupExp",  "oBtnSoupLuck",  "oBtnSoupBodrost", "oBtnSoupAccuracy",
                             "oBtnRepairs",   "oBtnTickets3", "oBtnTickets4",  "oBtnTickets6",    "oBtnTickets7",
                             "oBtnTickets8",  "oBtnTickets9", "oBtnTickets10", "oBtnTickets11",   "oBtnTickets12",
                             "oBtnTickets13", "oBtnTickets14", "btnDepthmeter"};
    static std::deque<std::string> paths;
    for (int i = 0; i < 18; ++i) {
      const float x = kInventoryGridLeft + (i % kInventoryColumns) * kInventoryCellWidth;
      // The division is between whole numbers, so cells of one row get the same y. The minus sign
      // takes later rows further down.
      const float y = kInventoryGridTop - (i / kInventoryColumns) * kInventoryCellHeight;
      r.push_back({V, buttons[i], Kind::Button, At::TopLeft, x, y, 320, 130, "sItemBg"});
      paths.push_back(std::string(V) + "/" + buttons[i]);
      const char* b = paths.back().c_str();
      // The last cell, the depth meter, shows no count: its name takes the whole cell.
      const float textWidth = i < 17 ? 240 : 292;
      r.push_back({b, "Text", Kind::Pair, At::Left, 14, 0, textWidth, 116, "", kBody, TextAlign::Left, kInk});
      // With the count at 258 to 312 of the cell's 320, the name has to stop at 254. Without a
      // count the name runs to 306, leaving the same margin of 14 on the right as on the left.
      if (i < 17) r.push_back({b, "Count", Kind::Label, At::Right, -8, 0, 54, 60, "", kSmall, TextAlign::Right, kInk});
    }
  }
  // The bottom row has a btnSadok too, so this name finds the right element only with its full
  // path. The two cards are 480 wide with margins of 30, which leaves 20 between them on a panel
  // 1040 wide.
  r.push_back({V, "btnSadok", Kind::Button, At::BottomLeft, 30, 30, 480, 220, "sCardBg"});
  r.push_back({"panelsArea/panelInventory/btnSadok", "Image", Kind::Picture, At::Left, 10, 0, 180, 180, ""});
  r.push_back({"panelsArea/panelInventory/btnSadok", "Text", Kind::Pair, At::Right, -10, 0, 270, 180, "", kBody,
               TextAlign::Left, kInk});
  r.push_back({V, "btnChair", Kind::Button, At::BottomRight, -30, 30, 480, 220, "sCardBg"});
  r.push_back({"panelsArea/panelInventory/btnChair", "Image", Kind::Picture, At::Left, 10, 0, 180, 180, ""});
  r.push_back({"panelsArea/panelInventory/btnChair", "Text", Kind::Pair, At::Right, -10, 0, 270, 180, "", kBody,
               TextAlign::Left, kInk});
  Window(r, V, "oInfoItem", 900, 760);
  {
    const char* W = "panelsArea/panelInventory/oInfoItem";
    r.push_back({W, "Name", Kind::Pair, At::Top, 0, -30, 740, 70, "", ui::Title(40), TextAlign::Center, kInk});
    r.push_back({W, "Image", Kind::Picture, At::Top, 0, -120, 250, 250, ""});
    r.push_back({W, "Text", Kind::Pair, At::Top, 0, -400, 800, 300, "", kBody, TextAlign::Center, kInk});
    r.push_back({W, "btnCloseInfoItem", Kind::Button, At::TopRight, -10, -10, 110, 110, "sBtnClose"});
  }
  // The three question windows differ in their names and in whether they have a picture. A null
  // `picture` means there is none.
  struct Confirm {
    const char* window;
    const char* picture;
    const char* text;
    const char* yes;
    const char* no;
  };
  // One path per window in the order of `confirms`, since the loop uses one index for both. They
  // are static because rows keep the pointers after this function has returned.
  static const std::string confirmPaths[] = {"panelsArea/panelInventory/oConfirmUseSoup",
                                             "panelsArea/panelInventory/oConfirmTicket",
                                             "panelsArea/panelInventory/oConfirmRepair"};
  const Confirm confirms[] = {{"oConfirmUseSoup", "imgSoup", "txtConfirmUseSoup", "btnUseSoupYes", "btnUseSoupNo"},
                              {"oConfirmTicket", nullptr, "txtConfirmTicket", "btnTicketYes", "btnTicketNo"},
                              {"oConfirmRepair", "imgRepairItem", "txtConfirmRepair", "btnRepairYes", "btnRepairNo"}};
  for (int i = 0; i < 3; ++i) {
    const Confirm& c = confirms[i];
    Window(r, V, c.window, 900, 760);
    const char* W = confirmPaths[i].c_str();
    if (c.picture != nullptr) r.push_back({W, c.picture, Kind::Picture, At::Top, 0, -40, 220, 220, ""});
    // With a picture the text runs from 280 to 540; without one it moves up into the free space
    // and runs from 80 to 520. Either way it ends above the buttons, whose tops are at 600 in a
    // window of 760.
    r.push_back({W, c.text, Kind::Pair, At::Top, 0, c.picture != nullptr ? -280.0f : -80.0f, 820,
                 c.picture != nullptr ? 260.0f : 440.0f, "", kBody, TextAlign::Center, kInk});
    r.push_back({W, c.yes, Kind::Caption, At::BottomLeft, 60, 40, 340, 120, "sBtnGreen", 34, TextAlign::Center,
                 kWhite});
    r.push_back({W, c.no, Kind::Caption, At::BottomRight, -60, 40, 340, 120, "sBtnRed", 34, TextAlign::Center,
                 kWhite});
  }

  // ---- keepnet panel
  PanelFrame(r, "panelSadok", "lblSadok", "btnCloseSadok");
  const char* K = "panelsArea/panelSadok";
  r.push_back({K, "lblSadokHeader", Kind::Pair, At::Top, 0, -125, 960, 60, "", kBody, TextAlign::Center, kInk});
  r.push_back({K, "txtSadokCnt", Kind::Label, At::Top, 0, -200, 300, 80, "", 40, TextAlign::Center, kInk});
  // The list's top edge is its local y (207.5 above the panel's centre).
  r.push_back({K, "sadokWrap", Kind::List, At::Centre, 0, 207.5f, 1000, 720, "", 34, TextAlign::Center,
               engine::Color{1, 1, 1, 0}, false, true, engine::Vec2{0.5f, 1}});
  // Lies inside the list's area, so it reads as an empty list's text; shown over a filled list it
  // would cover fish.
  r.push_back({K, "txtNoSadokItem", Kind::Pair, At::Top, 0, -460, 960, 80, "", kBody, TextAlign::Center, kInk});
  // Starts 100 above the panel's bottom, or 1140 below its top. The list starts at 620 - 207.5 =
  // 412.5 and ends at 1132.5, so the two are 7.5 apart and the list cannot be made taller without
  // moving the footer.
  r.push_back({K, "lblSadokFooter", Kind::Pair, At::Bottom, 0, 30, 960, 70, "", kBody, TextAlign::Center, kInk});
  // A group as large as the panel, holding the dark layer and, on that, the question itself.
  // Hiding or showing this one element does the same for the layer, the picture and both buttons.
  r.push_back({K, "ConfirmWindow", Kind::Group, At::Centre, 0, 0, kPanelWidth, kPanelHeight, "", 34,
               TextAlign::Center, kWhite, false, false});
  r.push_back({"panelsArea/panelSadok/ConfirmWindow", "bg_layer", Kind::Picture, At::Centre, 0, 0, kPanelWidth,
               kPanelHeight, "", 34, TextAlign::Center, kBackdrop, true});
  r.push_back({"panelsArea/panelSadok/ConfirmWindow/bg_layer", "bg_panel", Kind::Picture, At::Centre, 0, 0, 900, 820,
               "sWindowBg", 34, TextAlign::Center, kWhite, true});
  {
    const char* W = "panelsArea/panelSadok/ConfirmWindow/bg_layer/bg_panel";
    r.push_back({W, "Text", Kind::Pair, At::Top, 0, -40, 820, 90, "", ui::Title(40), TextAlign::Center, kInk});
    r.push_back({W, "Image", Kind::Picture, At::Top, 0, -140, 260, 200, ""});
    r.push_back({W, "Comment", Kind::Pair, At::Top, 0, -360, 820, 220, "", kBody, TextAlign::Center, kInk});
    r.push_back({W, "btnConfirmYes", Kind::Caption, At::BottomLeft, 60, 40, 340, 120, "sBtnGreen", 34,
                 TextAlign::Center, kWhite});
    r.push_back({W, "btnConformNo", Kind::Caption, At::BottomRight, -60, 40, 340, 120, "sBtnRed", 34,
                 TextAlign::Center, kWhite});
  }

  // ---- messages panel
  PanelFrame(r, "panelMessages", "lblMessages", "btnCloseMessages");
  const char* G = "panelsArea/panelMessages";
  // Shown within the list's area, near its top. The list runs from 130 to 1060 and the clear
  // button starts at 1090, so the last message is not under the button.
  r.push_back({G, "txtNoMessages", Kind::Pair, At::Top, 0, -200, 960, 80, "", kBody, TextAlign::Center, kInk});
  r.push_back({G, "messagesWrap", Kind::List, At::Top, 0, -130, 1000, 930, "", 34, TextAlign::Center,
               engine::Color{1, 1, 1, 0}});
  r.push_back({G, "btnClearMessages", Kind::Caption, At::Bottom, 0, 30, 400, 120, "sBtnRed", 34, TextAlign::Center,
               kWhite});

  // ---- toast (its y is set by the screen ratio when shown)
  r.push_back({"", "messageBg", Kind::Picture, At::Centre, 0, 700, 1040, 120, "sToastBg", 34, TextAlign::Center,
               kToastBg, false, false});
  r.push_back({"messageBg", "Image", Kind::Picture, At::Centre, 0, 0, 1040, 120, "sToastGlow", 34, TextAlign::Center,
               engine::Color{1, 1, 1, 0}});
  r.push_back({"messageBg", "message", Kind::Pair, At::Centre, 0, 0, 980, 100, "", kBody, TextAlign::Center,
               kToastInk});

  // ---- big message, over everything
  r.push_back({"", "panelBigMessage", Kind::Picture, At::Centre, 0, 0, kBigMessageWidth, kBigMessageHeight, "sWindowBg", 34, TextAlign::Center,
               kWhite, true, false});
  const char* X = "panelBigMessage";
  r.push_back({X, "lblBigMessage", Kind::Pair, At::Top, 0, -30, 760, 80, "", ui::Title(44), TextAlign::Center, kInk});
  r.push_back({X, "btnCloseBigMessage", Kind::Button, At::TopRight, -10, -10, 120, 120, "sBtnClose"});
  // The position and size of picture and text come from the message's full form, shared through
  // the header, so the table starts with the same numbers as that form. Change them there and not
  // in these rows.
  constexpr BigMessageForm F = kBigMessageFull;
  r.push_back({X, "imgBigMessage", Kind::Picture, At::Centre, F.imageX, F.imageY, kBigMessageImageWidth,
               kBigMessageImageHeight, "spriteBigMessage"});
  // Hidden on its own account, so opening the big message does not bring up the counter with it.
  // It hangs from the picture, 140 below its centre, and moves along when the picture is moved.
  r.push_back({"panelBigMessage/imgBigMessage", "txtBMassageCnt", Kind::Label, At::Centre, 0, -140, 200, 60, "", kSmall,
               TextAlign::Center, kInk, false, false});
  r.push_back({X, "txtBigMessage", Kind::Pair, At::Centre, F.textX, F.textY, F.textWidth, F.textHeight, "", kBody,
               TextAlign::Center, kInk});
  return r;
}

// A short way to write one element of a list row, with defaults for text: left-aligned and in ink.
// Pictures have to pass kWhite or a colour of their own, as ink would tint them almost black.
// Cells do not go through Table, so one cannot be marked hidden here.
ui::Element Cell(const char* parent, const char* name, ui::Kind kind, At at, float x, float y, float w, float h,
                 ui::TextSize font = 28, TextAlign align = TextAlign::Left, const char* sprite = "",
                 engine::Color color = kInk) {
  Row row{parent, name, kind, at, x, y, w, h, sprite, font, align, color};
  return ElementOf(row);
}

// Built at the first call and kept for the rest of the run, so MakeRows runs once and its path
// stores are filled once. Being local to the function, the table also does not depend on the order
// in which other files' globals are set up.
const Table& TheTable() {
  static const Table table = MakeRows();
  return table;
}

}  // namespace

// A view into the static table, so it stays valid after the call and costs no copy.
std::span<const ui::Element> Rows() { return TheTable().elements_; }
// Full paths, in table order, of the rows added with `active` false. Children of a hidden row are
// not listed unless they are hidden themselves.
std::span<const std::string> HiddenAtStart() { return TheTable().hidden_; }

// The cells of one message line. Here an empty parent means the list row itself and not the
// canvas. The array is static because the span returned only points at it.
std::span<const ui::Element> MessageRow() {
  static const ui::Element rows[] = {
      Cell("", "messageText", Kind::Pair, At::Left, 10, 0, 980, 100, kBody),
  };
  return rows;
}

// The picture runs from 10 to 170 and the text from 190 to 980, to fit the keepnet list's width of
// 1000.
std::span<const ui::Element> SadokRow() {
  static const ui::Element rows[] = {
      Cell("", "Image", Kind::Picture, At::Left, 10, 0, 160, 120, 28, TextAlign::Left, "", kWhite),
      Cell("", "Text", Kind::Pair, At::Left, 190, 0, 790, 124, kBody),
  };
  return rows;
}

// Both texts for the maximum are called "Max", so they are reached as MaxBg/Max and MaxW/Max. On a
// row 1000 wide the groups stand at 175 to 565 and 580 to 990, and the upper line has the name up
// to 735 and the count from 770.
std::span<const ui::Element> StatRow() {
  static const ui::Element rows[] = {
      Cell("", "Image", Kind::Picture, At::Left, 10, 0, 150, 120, 28, TextAlign::Left, "", kWhite),
      Cell("", "Text", Kind::Pair, At::TopLeft, 175, -10, 560, 56, kBody),
      Cell("", "CountBg", Kind::Picture, At::TopRight, -10, -10, 220, 56, 28, TextAlign::Left, "sCountBg",
           engine::Color{0.9f, 0.92f, 0.95f, 1}),
      Cell("CountBg", "Count", Kind::Label, At::Centre, 0, 0, 200, 50, kSmall, TextAlign::Center),
      Cell("", "MaxBg", Kind::Group, At::BottomLeft, 175, 10, 390, 56),
      Cell("MaxBg", "Max", Kind::Pair, At::Centre, 0, 0, 390, 56, kBody),
      Cell("", "MaxW", Kind::Group, At::BottomRight, -10, 10, 410, 56),
      Cell("MaxW", "Max", Kind::Pair, At::Centre, 0, 0, 410, 56, kBody),
  };
  return rows;
}

// The target hangs from the top and ends at 194, while the status stands on the bottom and reaches
// up 60. A row lower than 254 would therefore make the two overlap; a taller one only widens the
// gap.
std::span<const ui::Element> QuestRow() {
  static const ui::Element rows[] = {
      Cell("", "Num", Kind::Label, At::TopLeft, 10, -10, 100, 60, kSmall),
      Cell("", "Target", Kind::Pair, At::TopLeft, 120, -10, 860, 184, kBody),
      Cell("", "Status", Kind::Pair, At::BottomRight, -10, 10, 520, 50, kBody, TextAlign::Right),
  };
  return rows;
}

}  // namespace PlayerPanelLayout
