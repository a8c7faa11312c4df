#pragma once
// The simulator's player. Each turn it looks at what the game shows (the protocol's `state`) and
// plays through the protocol's own commands, as a tester would type them: popups first, then
// crates and gifts, the gold truck and the chest, merges, buying and selling, the race track, and —
// for the ads strategy — the videos.
#include <set>
#include <string>

#include "app/automation/automation_session.h"
#include "app/simulator/game_view.h"
#include "app/simulator/strategy.h"

namespace app::simulator {

// Where the bot's commands go.
class BotCommands {
  public:
    virtual ~BotCommands() = default;
    virtual CommandResult Do(const std::string& line) = 0;
};

class Bot {
  public:
    // `levelCount`: the car levels of the area; the last one merges no further.
    Bot(Strategy strategy, int levelCount) : strategy_(strategy), levelCount_(levelCount) {}

    // Plays one turn on what the game shows now and answers how many frames to let pass before
    // the next look. About to leave, it only sends its best cars racing, to earn while away.
    int PlayTurn(const GameView& view, BotCommands& game, bool leavingSoon = false);

    // How long before the idle player leaves it stops merging and buying.
    static constexpr double kLeavingSeconds = 20;

    int videosWatched() const { return videosWatched_; }
    // What the lucky wheel paid: its points are each a tenth of the price of the car on sale.
    double wheelPaid() const { return wheelPaid_; }
    int refused() const { return refused_; }

  private:
    int Turn(const GameView& view, BotCommands& game, bool leavingSoon);
    // Runs a command; an advert in the way is ended and the command tried once more.
    CommandResult Act(BotCommands& game, const std::string& line);
    // Ends the advert on screen, if any: a rewarded one is watched when the strategy watches
    // videos (else closed), an interstitial is sat through. True when there was one.
    bool EndAdvert(BotCommands& game);
    bool VideoReady(BotCommands& game);
    // Calls the racer of `spot` back from the track.
    bool Recall(BotCommands& game, int spot);
    // Presses the topmost popup's best button; false when none of them takes the press.
    bool AnswerPopup(const GameView& view, BotCommands& game);
    bool PlayVideos(const GameView& view, BotCommands& game);
    // The new player's steps: buy two cars, merge the second onto the first, race it, recall it.
    int PlayTutorial(const GameView& view, BotCommands& game);
    // In the open shop: the free car for a video (ads), the best affordable row (greedy), then close.
    int PlayShop(const GameView& view, BotCommands& game);
    // The row a greedy player would buy when the buy button's car is out of reach: the highest
    // affordable one at most two levels below it, or -1.
    int ShopRow(const GameView& view) const;
    // A crate's card flip: card 0, then its car (the ads player: the other card's better car for a video).
    int PlayCardFlip(const GameView& view, BotCommands& game);
    // A free spin whenever the stock has one: open the panel, spin, collect, close.
    int PlayWheel(const GameView& view, BotCommands& game);
    bool Merge(const GameView& view, BotCommands& game);
    // Fills the track with the best parked cars; `swap`: a better one replaces the slowest racer.
    bool Race(const GameView& view, BotCommands& game, bool swap);
    // `canSell`: no car is on its way to its spot, so one may be dragged to the sell button.
    bool BuyOrSell(const GameView& view, BotCommands& game, bool canSell);
    bool WatchesVideos() const { return strategy_ == Strategy::Ads; }

    Strategy strategy_;
    int levelCount_;
    // Popups with no video button, or whose video button gave no advert: closed or collected instead.
    std::set<std::string> popupsWithoutVideo_;
    std::string popupSeen_;        // the topmost popup at the last look
    bool recalled_ = false;        // this turn
    bool bonusAsked_ = false;      // for the result on the wheel now
    int wheelTurns_ = 0;           // with the panel open since the last spin was collected
    int shopTurns_ = 0;            // in a row with the shop open
    int flipTurns_ = 0;            // with the card flip open
    bool flipVideoAsked_ = false;  // for the card flip open now
    int lastWait_ = 0;             // the frames the last turn asked to let pass
    int landingFrames_ = 0;        // until the car bought last has glided to its spot
    bool wheelStuck_ = false;      // the panel would not play: the wheel is left alone
    double wheelPaid_ = 0;
    int videosWatched_ = 0;
    int refused_ = 0;
};

}  // namespace app::simulator
