// The bot on a game it only reads about: the commands it sends for what the state shows, with the
// game's answers scripted.
#include "app/simulator/bot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace app::simulator {
namespace {

// Answers "ok" to everything but the answers it was given, and keeps what it was told.
class ScriptedGame : public BotCommands {
  public:
    // Looks the line up exactly and takes the first scripted answer; a list of several is used up
    // from the front until one is left. An error followed by "ok" thus refuses once and then
    // agrees for good. A listed command needs at least one answer, since front() requires it. Text
    // starting with "error: " becomes an Error without those 7 characters.
    CommandResult Do(const std::string& line) override {
        sent.push_back(line);
        auto answer = answers.find(line);
        if (answer == answers.end()) return CommandResult::Ok();
        std::string text = answer->second.front();
        if (answer->second.size() > 1) answer->second.erase(answer->second.begin());
        return text.rfind("error: ", 0) == 0 ? CommandResult::Error(text.substr(7)) : CommandResult::Ok(text);
    }

    std::vector<std::string> sent;
    std::map<std::string, std::vector<std::string>> answers;  // the last one repeats
};

const std::string kNoAdvert = R"({"ready":true,"advert":null})";
const std::string kInterstitial = R"({"ready":false,"advert":{"kind":"interstitial","placement":1}})";
const std::string kRewarded = R"({"ready":false,"advert":{"kind":"rewarded","placement":7}})";

// Builds 15 spots, the first `unlocked` of them open, with the cars filling up from spot 0 and the
// rest empty. The defaults leave little to do: a balance of 50 does not buy the car at 100, and
// the track holds a single racer.
GameView Field(std::vector<std::optional<CarView>> cars, int unlocked = 4) {
    GameView view;
    view.balance = 50;
    view.bestCarPrice = 100;
    view.trackMax = 1;
    for (int i = 0; i < 15; ++i)
        view.spots.push_back(
            {i, i < unlocked,
             i < static_cast<int>(cars.size()) ? cars[static_cast<size_t>(i)] : std::nullopt});
    return view;
}

// The flag after the level says whether the car races; the one after that marks a wrapped car.
CarView Parked(int level) {
    return {level, false, false, false};
}
CarView Racing(int level) {
    return {level, true, false, false};
}

TEST(Bot, PlaysTheFieldInTheOrderAPlayerWould) {
    struct Case {
        const char* what;
        GameView view;
        std::vector<std::string> sent;
    };
    // The track has room here, as in the case that drags a car to the start, so the expected tap
    // buy also shows that buying comes before racing.
    GameView affordable = Field({Parked(0)});
    affordable.balance = 100;
    // All four open spots are taken and there is money enough. The worst parked car, level 1 on
    // spot 1, is below the level 2 on sale, so it makes way.
    GameView full = Field({Racing(3), Parked(1), Parked(2), Parked(4)});
    full.balance = 1000;
    full.bestCarLevel = 2;
    full.trackCurrent = 1;
    GameView fullRacerWorst = Field({Racing(0), Parked(1), Parked(2), Parked(4)});
    fullRacerWorst.balance = 1000;
    fullRacerWorst.bestCarLevel = 2;
    fullRacerWorst.trackCurrent = 1;
    // Level 3 is parked while level 1 holds the only place on the track. The turn sends just the
    // recall, not the start of the better car as well.
    GameView trackFull = Field({Racing(1), Parked(3)});
    trackFull.trackCurrent = 1;
    // Level 29 is the last, so this equal pair stays, and with the track full and 50 in hand there
    // is nothing else to do.
    GameView topLevel = Field({Parked(29), Parked(29)});
    topLevel.trackCurrent = 1;
    GameView wrapped = Field({CarView{2, false, true, false}});
    wrapped.trackCurrent = 1;
    const Case cases[] = {
        {"equal parked cars merge, the highest pair first, one drag a turn",
         Field({Parked(1), Parked(2), Parked(1), Parked(2)}),
         {"drag spot:1 spot:3"}},
        {"a parked car calls back the racer of its level", Field({Racing(2), Parked(2)}), {"tap recall:0"}},
        {"a free place on the track takes the best parked car",
         Field({Parked(1), Parked(3)}),
         {"drag spot:1 start"}},
        {"a better parked car takes the place of the slowest racer", trackFull, {"tap recall:0"}},
        {"the car on sale is bought when affordable and a spot is free", affordable, {"tap buy"}},
        {"full: the worst parked car below the one on sale is sold", full, {"drag spot:1 sell"}},
        {"full: a racer worse than every parked car is called back first", fullRacerWorst, {"tap recall:0"}},
        {"cars of the last level merge no further", topLevel, {}},
        {"a wrapped car is opened", wrapped, {"tap spot:0"}},
    };
    for (const Case& c : cases) {
        ScriptedGame game;
        Bot bot(Strategy::Greedy, 30);
        bot.PlayTurn(c.view, game);
        EXPECT_EQ(game.sent, c.sent) << c.what;
    }
}

// A bot that has seen `view`'s topmost popup come up (and so answers it from the next look on).
Bot HasSeenPopup(Strategy strategy, const GameView& view) {
    // The first look at a popup only starts the bot's wait: 15 frames, a quarter of a second at 60
    // a second. The game used here is dropped, so a caller's own script records just what the bot
    // sends afterwards.
    Bot bot(strategy, 30);
    ScriptedGame game;
    EXPECT_EQ(bot.PlayTurn(view, game), 15) << "a quarter of a second for it to come up";
    EXPECT_TRUE(game.sent.empty()) << "nothing is pressed as a popup comes up";
    return bot;
}

TEST(Bot, AnswersPopupsItDoesNotKnowWithTheirOwnButtons) {
    // Two equal cars stand ready to merge, so a missing drag shows that the popup took the whole
    // turn.
    GameView view = Field({Parked(0), Parked(0)});
    view.popups = {"SomeNewPopupController"};
    {
        ScriptedGame game;
        game.answers["tap close"] = {"error: the popup SomeNewPopupController has no close button"};
        HasSeenPopup(Strategy::Greedy, view).PlayTurn(view, game);
        EXPECT_EQ(game.sent, (std::vector<std::string>{"tap close", "tap collect", "ads"}))
            << "nothing else this turn but a look for the interstitial a closing may bring";
    }
    {
        ScriptedGame game;
        game.answers["ads"] = {kRewarded};
        Bot bot = HasSeenPopup(Strategy::Ads, view);
        bot.PlayTurn(view, game);
        EXPECT_EQ(game.sent, (std::vector<std::string>{"tap video", "ads", "ad watch"}));
        EXPECT_EQ(bot.videosWatched(), 1);
    }
    {
        // A video button that brings no advert: the popup is closed (or collected) from then on.
        ScriptedGame game;
        // The press itself is accepted, but the look at the ads finds nothing on screen. The
        // second turn shows that the bot remembers this and goes straight to closing.
        game.answers["ads"] = {kNoAdvert};
        Bot bot = HasSeenPopup(Strategy::Ads, view);
        bot.PlayTurn(view, game);
        bot.PlayTurn(view, game);
        EXPECT_EQ(game.sent, (std::vector<std::string>{"tap video", "ads", "tap close", "ads"}));
    }
    {
        // Nor is a popup with no video button asked for one again.
        ScriptedGame game;
        // Here the press is refused, so the bot goes on to tap close in the same turn instead of
        // looking for an advert first.
        game.answers["tap video"] = {"error: the popup SomeNewPopupController has no video button"};
        Bot bot = HasSeenPopup(Strategy::Ads, view);
        bot.PlayTurn(view, game);
        bot.PlayTurn(view, game);
        EXPECT_EQ(game.sent, (std::vector<std::string>{"tap video", "tap close", "ads", "tap close", "ads"}));
    }
    {
        // A popup none of whose buttons answers does not stop the game.
        ScriptedGame game;
        // With both buttons refused the bot plays on in spite of the popup, and the merge is its
        // last command.
        for (const char* button : {"tap close", "tap collect"})
            game.answers[button] = {"error: no such button"};
        HasSeenPopup(Strategy::Greedy, view).PlayTurn(view, game);
        EXPECT_EQ(game.sent.back(), "drag spot:0 spot:1");
    }
}

TEST(Bot, BuysCheaperCarsInTheShopWhileTheCarOnSaleIsOutOfReach) {
    struct Case {
        const char* what;
        Strategy strategy;
        bool open;
        double balance;
        int cars;  // parked on the four open spots
        bool freeCar;
        std::vector<std::string> sent;
    };
    // The car on sale is level 3 at 100, so two levels below reaches rows 2 and 1, at 40 and 20.
    // With 50 in hand the dearer of them, row 2, is bought. With 15 only row 0 at 10 is
    // affordable, three levels below, so the shop stays shut or is closed again.
    const Case cases[] = {
        {"out of reach: the shop opens (and its interstitial is looked for)",
         Strategy::Greedy,
         false,
         50,
         1,
         false,
         {"tap shop", "ads"}},
        {"open: the dearest affordable row up to two levels below",
         Strategy::Greedy,
         true,
         50,
         1,
         false,
         {"tap shop-buy:2"}},
        {"open: two levels below at most", Strategy::Greedy, true, 15, 1, false, {"tap close"}},
        {"nothing affordable: no shop", Strategy::Greedy, false, 15, 1, false, {}},
        {"the car on sale affordable: the buy button", Strategy::Greedy, false, 100, 1, false, {"tap buy"}},
        {"no free spot: no shop", Strategy::Greedy, false, 50, 4, false, {}},
        {"the saver buys only the car on sale", Strategy::Saver, false, 50, 1, false, {}},
        {"the saver closes a shop it finds open", Strategy::Saver, true, 50, 1, false, {"tap close"}},
        {"the free car for a video", Strategy::Ads, false, 0, 1, true, {"tap shop", "ads"}},
        {"open: its video watched", Strategy::Ads, true, 0, 1, true, {"tap video", "ads", "ad watch"}},
        {"only the ads player watches for it", Strategy::Greedy, false, 0, 1, true, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::optional<CarView>> cars;
        // Four cars fill the open spots and get levels 0 to 3, so that no equal pair can merge and
        // change the expected commands.
        for (int i = 0; i < c.cars; ++i) cars.push_back(Parked(c.cars == 4 ? i : 0));
        GameView view = Field(cars);
        // A full track keeps drags to the start out of the expected commands.
        view.trackCurrent = 1;
        view.balance = c.balance;
        view.bestCarLevel = 3;
        view.shop = {true, c.open, {10, 20, 40, 100, 200}, c.freeCar ? 1 : -1};
        view.freeCarAvailable = c.freeCar;
        // Unlike the popups the bot does not know, an open shop is acted on at the first look,
        // without a quarter of a second's wait.
        if (c.open) view.popups = {"ShopPopupController"};
        ScriptedGame game;
        // Only the ads player with the shop open is shown a video; elsewhere a look finds no
        // advert and nothing is watched.
        game.answers["ads"] = {c.strategy == Strategy::Ads && c.open ? kRewarded : kNoAdvert};
        Bot(c.strategy, 30).PlayTurn(view, game);
        EXPECT_EQ(game.sent, c.sent) << c.what;
    }
    GameView covered = Field({Parked(0)});
    covered.balance = 50;
    covered.bestCarLevel = 3;
    covered.shop = {true, true, {10, 20, 40, 100}, -1};
    // The last name is the popup on top. The shop beneath it could sell row 2 for 40 of the 50 in
    // hand, but the bot deals with the upper popup first.
    covered.popups = {"ShopPopupController", "UpgradeCarPopup"};
    ScriptedGame game;
    HasSeenPopup(Strategy::Greedy, covered).PlayTurn(covered, game);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"tap close", "ads"})) << "the offer over the shop first";
}

TEST(Bot, LeavesABoughtCarAloneUntilItHasGlidedToItsSpot) {
    GameView before = Field({Parked(0)});
    before.balance = 100;
    before.trackCurrent = 1;  // the track is full
    Bot bot(Strategy::Greedy, 30);
    ScriptedGame game;
    ASSERT_EQ(bot.PlayTurn(before, game), 1);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"tap buy"}));
    GameView after = Field({Parked(0), Parked(0)});
    after.trackCurrent = 1;
    game.sent.clear();
    int passed = 1;  // frames since the purchase
    // Adds up the waits the bot asks for until it first sends something, starting from the 1 it
    // returned after buying. The list was cleared above because a command left in it would end the
    // loop at once, and the 100 bounds the loop if the merge never comes. The two checks together
    // demand exactly 24 frames, 0.4 seconds at 60 a second.
    for (int wait = bot.PlayTurn(after, game); game.sent.empty() && passed < 100;
         wait = bot.PlayTurn(after, game))
        passed += wait;
    EXPECT_EQ(game.sent, (std::vector<std::string>{"drag spot:0 spot:1"}));
    EXPECT_GE(passed, 24);
    EXPECT_LE(passed, 24) << "and no longer";
}

TEST(Bot, AnAdvertInTheWayIsEndedAndThePressTriedAgain) {
    ScriptedGame game;
    // Refused once, then accepted: the bot looks at the ads, sits the advert out and presses
    // again. As the second press works, refused() stays 0.
    game.answers["tap buy"] = {"error: an advert covers the game (ad watch, ad skip)", "ok"};
    game.answers["ads"] = {kInterstitial};
    GameView view = Field({});
    view.balance = 100;
    Bot bot(Strategy::Greedy, 30);
    bot.PlayTurn(view, game);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"tap buy", "ads", "ad watch", "tap buy"}));
    EXPECT_EQ(bot.refused(), 0);
    EXPECT_EQ(bot.videosWatched(), 0) << "an interstitial is no video watched";

    // The shop's opening brings one: it is sat through at once, so no press of the next turn is lost.
    GameView shop = Field({Parked(0)});
    // The car on sale costs 100, and row 0, one level below it, costs 10; with 50 in hand the bot
    // goes to the shop.
    shop.trackCurrent = 1;
    shop.bestCarLevel = 1;
    shop.shop = {true, false, {10, 100}, -1};
    game.sent.clear();
    game.answers["ads"] = {kInterstitial};
    bot.PlayTurn(shop, game);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"tap shop", "ads", "ad watch"}));
    EXPECT_EQ(bot.refused(), 0);
}

TEST(Bot, WaitsForTheRatingPromptToGoAfterAnsweringIt) {
    // Its thanks stay a second and the panel takes every press until it has shrunk away.
    GameView view = Field({Parked(0), Parked(0)});
    view.popups = {"ImprovedRateUsPrompt"};
    ScriptedGame game;
    // 75 frames are 1.25 seconds at 60 a second, which covers the second of thanks and leaves a
    // quarter over.
    EXPECT_GE(HasSeenPopup(Strategy::Greedy, view).PlayTurn(view, game), 75);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"tap close", "ads"}));
}

TEST(Bot, TheAdsStrategyKeepsTheSpeedUpGoing) {
    GameView off = Field({Racing(0)});
    off.trackCurrent = 1;
    ScriptedGame game;
    // The first look finds an advert ready and none showing, so the bot presses the button; the
    // look after the press finds the video on screen.
    game.answers["ads"] = {kNoAdvert, kRewarded};
    Bot bot(Strategy::Ads, 30);
    bot.PlayTurn(off, game);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"ads", "tap speedup", "ads", "ad watch"}));

    GameView running = off;
    running.speedUpRunning = true;
    game.sent.clear();
    bot.PlayTurn(running, game);
    EXPECT_TRUE(game.sent.empty()) << "nothing while it runs";
    running.speedUpExtension = true;
    game.answers["ads"] = {kRewarded};
    bot.PlayTurn(running, game);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"tap speedup", "ads", "ad watch"})) << "the extension";
    EXPECT_EQ(bot.videosWatched(), 2);

    ScriptedGame greedy;
    Bot(Strategy::Greedy, 30).PlayTurn(off, greedy);
    EXPECT_TRUE(greedy.sent.empty()) << "the other strategies watch nothing";
}

// Merge drags spot 1 onto spot 0, the direction the tutorial accepts, while the bot's usual merge
// goes from the lower spot to the higher. In Recall it presses nothing at lifetime 0 and calls the
// car back at 50.
TEST(Bot, PlaysTheTutorialStepByStep) {
    struct Case {
        const char* stage;
        double lifetime;
        std::vector<std::string> sent;
    } cases[] = {
        {"Buy", 0, {"tap buy"}}, {"Merge", 0, {"drag spot:1 spot:0"}}, {"Race", 0, {"drag spot:0 start"}},
        {"Recall", 0, {}},       {"Recall", 50, {"tap recall:0"}},
    };
    for (const Case& c : cases) {
        GameView view = Field({Parked(0), Parked(0)});
        // This pays for a car in each of the stages, yet only Buy expects a purchase: the stage
        // decides here, not the usual order of play.
        view.balance = 100;
        view.lifetime = c.lifetime;
        view.tutorialRunning = true;
        view.tutorialStage = c.stage;
        ScriptedGame game;
        Bot(Strategy::Greedy, 30).PlayTurn(view, game);
        EXPECT_EQ(game.sent, c.sent) << c.stage << " " << c.lifetime;
    }
}

TEST(Bot, SpinsTheLuckyWheelWhileItHasSpins) {
    GameView idle = Field({Racing(0)});
    idle.trackCurrent = 1;
    idle.bestCarPrice = 200;
    // After the first flag come open, stock, spinning, result and bonusOffered.
    idle.wheel = {true, false, 2, false, std::nullopt, false};
    // The bot comes in by reference and carries its memory from step to step, while each step gets
    // a new game, so sent holds that step's commands alone.
    auto turn = [](Bot& bot, GameView view, std::vector<std::string> sent, const char* what) {
        ScriptedGame game;
        game.answers["ads"] = {kRewarded};
        bot.PlayTurn(view, game);
        EXPECT_EQ(game.sent, sent) << what;
    };
    Bot bot(Strategy::Greedy, 30);
    turn(bot, idle, {"tap spinner"}, "nothing else to do: the panel opens");
    GameView open = idle;
    open.wheel.open = true;
    turn(bot, open, {"tap spin"}, "a spin");
    open.wheel.spinning = true;
    turn(bot, open, {}, "the wheel turns");
    open.wheel.spinning = false;
    open.wheel.result = 3;
    open.wheel.bonusOffered = true;
    turn(bot, open, {"tap spin-collect"}, "collected: no video for the bonus");
    EXPECT_DOUBLE_EQ(bot.wheelPaid(), 60) << "three points of a tenth of the car on sale";
    open.wheel = {true, true, 0, false, std::nullopt, false};
    turn(bot, open, {"tap close"}, "no spin left");
    idle.wheel.stock = 0;
    turn(bot, idle, {}, "the panel stays shut");

    Bot watcher(Strategy::Ads, 30);
    open.wheel = {true, true, 1, false, 4, true};
    turn(watcher, open, {"tap spin-bonus", "ads", "ad watch"}, "the bonus spin for a video");
    // The view still offers the bonus, so it is the bot's own memory that keeps it from asking
    // twice.
    turn(watcher, open, {"tap spin-collect"}, "once asked, the result is collected");

    // A full stock spun in one opening, each spin a good many turns: the wheel is not given up.
    Bot spinner(Strategy::Greedy, 30);
    GameView turning = open;
    turning.wheel = {true, true, 5, true, std::nullopt, false};
    GameView done = turning;
    done.wheel.spinning = false;
    done.wheel.result = 2;
    // 40 turns of waiting for each of 5 spins make 200 in one opening. They must all send nothing,
    // since sent may hold only the collecting press at the end.
    for (int spin = 0; spin < 5; ++spin) {
        ScriptedGame game;
        for (int i = 0; i < 40; ++i) spinner.PlayTurn(turning, game);
        spinner.PlayTurn(done, game);
        EXPECT_EQ(game.sent, (std::vector<std::string>{"tap spin-collect"})) << "spin " << spin;
    }
}

TEST(Bot, WaitsAboutAsLongAsTheNextCarTakesToAfford) {
    ScriptedGame game;
    GameView view = Field({Racing(0)});
    view.trackCurrent = 1;
    view.balance = 40;
    view.bestCarPrice = 100;
    // 60 short at 2 a second is 30 seconds or 1800 frames, which is cut to the limit of 300. At 60
    // a second it is one second: 60 frames and one more, 61.
    view.incomePerSecond = 2;
    EXPECT_EQ(Bot(Strategy::Greedy, 30).PlayTurn(view, game), 300) << "30 s away: the longest wait";
    view.incomePerSecond = 60;
    EXPECT_EQ(Bot(Strategy::Greedy, 30).PlayTurn(view, game), 61);
    view.balance = 100;
    EXPECT_EQ(Bot(Strategy::Greedy, 30).PlayTurn(view, game), 1) << "bought: look again at once";
}

}  // namespace
}  // namespace app::simulator
