// The screens of the layout walk, each reached from the hangar as a player reaches it.
#include "LayoutCheck.hpp"

namespace playtest {

namespace {
const std::string top = "press /Menus/Play/FitoutTopButtons/Row/";
const std::string bottom = "press /Menus/Play/FitoutBottomButtons/Row/";
const std::string middle = "press /Menus/Play/FitoutMiddleButtons/";
const std::string options = "press /Menus/Play/FitoutTopButtons/Row/Options";
const std::string option = "press /Menus/Screens/OptionsPanel/Card/Buttons/";
const std::string trophy =
    "/Menus/Screens/AchievementsPanel/Card/Buttons/List/Rows/AchievementListing(Clone)/";
// A run begun, scored enough for the offer to continue, and the plane hit until it falls as the
// first enemies come on, carrying powerups; the offer's countdown has just begun. Nothing but the
// walk's own hit brings the plane down.
const std::vector<std::string> death = {"press /Menus/Play/FitoutMiddleButtons/Play",
                                        "untouchable",
                                        "score 250",
                                        "mark the enemies",
                                        "touchable",
                                        "/Player Area/Player Parent/Player:Health.takeHit 10",
                                        "wait 30"};
}  // namespace

const std::vector<WalkedScreen>& walkedScreens() {
    static const std::vector<WalkedScreen> screens = {
        {"hangar", {}},
        {"options", {options}},
        {"difficulties", {options, option + "Difficulty"}},
        {"languages", {options, option + "Languages"}},
        {"video options", {options, option + "Video"}},
        {"keyboard controls", {options, option + "Keys"}},
        {"credits", {options, option + "Credits"}},
        {"daily missions", {top + "Missions"}},
        {"trophies", {top + "Trophies"}},
        // A played save's trophies: rewards waiting, on their way, claimed and done; then the
        // first reward claimed, its tickets paid out.
        {"trophies played", {"played trophies", top + "Trophies"}},
        {"trophies, a reward claimed", {"press " + trophy + "Claim", "wait 180"}, true},
        {"prize machine", {bottom + "Prizes"}},
        {"golden prize machine", {bottom + "GoldPrizes"}},
        {"free gift", {bottom + "Gift"}},
        // The gift opened and collected: the hangar counts down to the next one.
        {"hangar, the gift collected",
         {bottom + "Gift", "press /Menus/Screens/FreeGiftActivator/Open", "wait 300",
          "press /Menus/Screens/FreeGiftButtons/Card/Buttons/Continue", "wait 120"}},
        {"quit", {bottom + "Exit"}},
        {"pilots", {middle + "PilotButton"}},
        // Pilots not owned, each bar as full as it gets: one the prize machine gives, with a
        // try-out; one for sale; the secret one, earned in play.
        {"a pilot to win", {"turn to goodguy_piggy", "wait 60"}, true},
        {"a pilot for sale", {"turn to goodguy_bunny_bop", "wait 60"}, true},
        {"the secret pilot", {"turn to goodguy_cowpoke_gunn", "wait 60"}, true},
        // The machines that give a pilot, from the pilots: the two side by side.
        {"prize machines from the pilots",
         {middle + "PilotButton", "turn to goodguy_piggy", "wait 60",
          "press /Menus/Screens/CharacterSelectButtons/Bar/Machines", "wait 120"}},
        {"boosts", {middle + "BoostSlot/Empty"}},
        // A boost not owned: rent and buy in place of equip.
        {"a boost to rent or buy", {"turn to item_double_guns", "wait 60"}, true},
        {"golden-ticket shop", {"press /Menus/Screens/TicketsPanel/Shop"}},
        {"continue offer", death},
        {"game over", {"press /Menus/Screens/ContinueBannerThermometer/Banner/NoThanks", "wait 300"}, true},
        // The prize machine the game over's offer opens.
        {"prize machine from game over",
         {"/Menus:MenuController.winAPrizeButtonWasPressed", "wait 120"},
         true},
        // Back from a run worth a best score, the hangar shows it.
        {"hangar after a run", {"best 380", "/GameController:GameController.showFitOutScreen"}},
        // A pilot won from the prize machine: the new one on its pedestal, greeted over its head.
        {"a pilot won",
         {"coins 500", bottom + "Prizes", "press /Menus/Screens/PrizeButtons/Bar/Unique", "wait 720"}},
        // A boost rented: the hangar counts its time down, and the boosts open on it, equipped.
        {"hangar, a boost rented",
         {"coins 500", middle + "BoostSlot/Empty", "turn to item_wide_gun", "wait 60",
          "press /Menus/Screens/ItemSelectPanelButtons/Card/Buttons/Rent", "wait 240"}},
        {"boosts, one rented", {middle + "BoostSlot/Current"}},
        // A mission for the day of the walk, flown by a pilot not owned, in flight: its count
        // towards the goal under the run's score.
        {"a daily mission in flight",
         {"config "
          "dailymission\t2024-06-03\tgoodguy_bunny_bop\tplain_terrain_table\tdaily_bots_quest\tcoins25",
          top + "Missions", "press /Menus/Screens/DailyMissionsPanel/Card/Buttons/Play", "untouchable",
          "wait 300"}},
        // The plane falls in the mission, and the mission is lost.
        {"mission failed",
         {"touchable", "/Player Area/Player Parent/Player:Health.takeHit 10", "wait 300"},
         true},
        // The same mission flown again and won: its result, and the strips that stand with it (the
        // tickets it paid, its pilot to be had, a prize machine's draw).
        {"mission won",
         {"press /Menus/Screens/DailyMissionFailedButtons/Card/Buttons/Retry", "untouchable", "wait 300",
          "/Menus:DebugSettings.completeDailyMission", "wait 300"},
         true},
    };
    return screens;
}

}  // namespace playtest
