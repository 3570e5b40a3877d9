#!/usr/bin/env bash
# One profile played from the first launch to the Hall of Fame, by touches alone: the privacy question, the language,
# the whole tutorial (its journey's touches), then every one of the two hundred career bouts in order with the bot
# boxing, each gate's event when the road reaches it, and between bouts what a player does with what the road pays:
# the bags unlocked and claimed, the ability points spent on the five attributes in turn, the training tickets spent on
# the hub's ticket training, the permanent boosts used, the styles, custom moves and move levels bought while the purse
# allows, and the title belts that the reputation opens, defended while held. After each event it plays the week of
# rivals events, a day at a visit; a day that beats it three times waits for the road's end, and is then visited again
# as long as the Gold, with the Cash traded for more, buys retries.
# Nothing is written through the console: it only reads the wallet and the career's stage to decide, and waits on the
# hub's clock when the energy or the bag slots run out, as a player who does not pay to skip a wait.
# A lost bout is fought again. Far too long for the suite; run it by hand:
#   tools/hall_of_fame.sh [PROGRAM]
# HOF_SEED=N plays another seed (1 by default); HOF_LOG=FILE keeps the game's log; ROAD_TRACE=1 echoes every command.
# HOF_PROFILE=FOLDER plays on that profile folder and keeps it; a folder that already holds a profile goes on from
# where it was left, past the first launch and the tutorial (its figures then count from there); one whose career is
# complete goes on to the rivals' week.
# It prints a line for every page of the career and every event, and at the end, or wherever it stops, the time taken,
# the bouts won and lost, every purchase with its price, the titles and the training.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/bin/ringcraft}
events=$here/content/events/events.yaml
tutorial=$here/tests/journeys/new_player.txt
fighter=My_LW_Fighter
road_name="hall of fame"
profile=${HOF_PROFILE:-$(mktemp -d)}
mkdir -p "$profile"
resumed=
[[ -z $(ls -A "$profile") ]] || resumed=1
log=${HOF_LOG:-$(mktemp)}
trap '[[ -n ${HOF_PROFILE:-} ]] || rm -rf "$profile"; [[ -n ${HOF_LOG:-} ]] || rm -f "$log"' EXIT

# A game that has stopped makes the next command fail, not the bot quit unheard: the figures are still shown.
trap '' PIPE
coproc GAME { exec "$program" --headless --seed "${HOF_SEED:-1}" --profile "$profile" --script - 2>"$log"; }
# shellcheck source=tools/road_play.sh
source "$here/tools/road_play.sh"
# A cup's opponents are as strong as the fighter, whatever his training, so the best eight are a matter of the day: a
# player enters again until he is among them.
cup_tries=10
cup_give_up=1
# An event lost this often is skipped, as a player goes on with the career past one that he cannot win: a cup after
# three visits of ten entries, any other after ten tries. The last one leads to the Hall of Fame and is never skipped.
declare -A event_try_limit=([Cup]=3)
declare -A skipped_gates=()
skipped=()

purchases=()
titles=()
events_played=0
declare -A event_tries=()
event_attempts=0
declare -A belts_won=()
# The belts in the order of their slots.
belt_order=(Bronze Silver Gold Legendary Hall_Of_Fame)
# The styles' prices in Cash, in the order of the moves view; the first is every fighter's own.
mapfile -t style_prices < <(sed -n 's/^ *price: *\([0-9]*\)$/\1/p' "$here/content/moves/styles.yaml")
next_style=1
hyper_trainings=0
ticket_trainings=0
tickets_spent=0
points_spent=0
boosts_used=0
waited=0
boxes=()
rivals_days=()
rivals_left=()
rivals_ads=0
rivals_won=0
rivals_lost=0
buff_pairs=0
declare -A buffs_armed=()

# A figure the game holds, read and never written.
held() {
    local value
    value=$(ask "get obscured $1")
    [[ $value =~ ^-?[0-9]+$ ]] && echo "$value" || echo 0
}

stage() {
    local value
    value=$(ask "get saves ${fighter}Career.txt?tag=CareerStage")
    [[ $value =~ ^[0-9]+$ ]] && echo "$value" || echo 0
}
career_stage=0

# The caption of each bag slot on the hub, "N:CAPTION" a word.
slots() {
    local controls
    controls=$(shown controls)
    tr '|' '\n' <<<"$controls" | sed -n 's#^.*/Bags/BagSlot\([1-4]\)\t\(.*\)$#\1:\2#p'
}

# A prize's COLLECT loads the hub again a moment later, and what greets the reloaded hub is closed before going on.
settle_hub() {
    send "wait 1"
    tidy_hub
}

# The hub's clock runs on while the player waits with the career open.
wait_on_hub() {
    send "wait $1"
    waited=$((waited + $1))
}

# Every ready bag is claimed, and the next locked one set unlocking.
tend_bags() {
    local slot caption controls list
    list=$(slots)
    while read -r slot; do
        caption=${slot#*:}
        slot=${slot%%:*}
        [[ $caption == "WIN A BAG" ]] && continue
        # A slot that something covers still is left for the next round.
        [[ $(shown controls) == *"/Bags/BagSlot$slot	"* ]] || continue
        send "tap BagSlot$slot" "wait 0.5"
        controls=$(shown controls)
        if [[ $controls == *"|bagPanel/Window/Buttons/ClaimButton"* ]]; then
            send 'tap "CLAIM NOW!"' "wait 1"
            [[ $(shown controls) == *"|prizePanel/CollectButton"* ]] && send "tap COLLECT" "wait 1.5" && settle_hub
        elif [[ $controls == *"|bagPanel/Window/Buttons/StartButton"* ]]; then
            send 'tap "START UNLOCKING!"' "wait 1.5"
        else
            [[ -n ${ROAD_TRACE:-} ]] && echo "bag slot $slot ($caption): $controls" >&2
            close_dialogs
        fi
    done <<<"$list"
}

# The ability points, spread over the five attributes in turn; a round that spends nothing means the fighter is at his
# caps.
spend_points() {
    local points before attribute
    points=$(held AbillityPoints)
    ((points > 0)) || return 0
    [[ $(shown controls) == *"/AttributesButton	"* ]] || return 0
    send "tap ATTRIBUTES" "wait 0.5"
    while ((points > 0)); do
        before=$points
        for attribute in Health Power Speed Stamina Defense; do send "tap Add$attribute"; done
        points=$(held AbillityPoints)
        ((points < before)) || break
        points_spent=$((points_spent + before - points))
    done
    while (($(held PermanentBoosts) > 0)); do
        send "tap PermanentBoostButton" "wait 0.5"
        boosts_used=$((boosts_used + 1))
        ((boosts_used % 50)) || break
    done
    send "tap DONE" "wait 0.5"
}

# The training tickets, spent on the hub's ticket training: fifteen at a time on a hyper training while there are so
# many, then one at a time.
spend_tickets() {
    local tickets before
    tickets=$(held TrainingTickets)
    ((tickets > 0)) || return 0
    [[ $(shown controls) == *"/GymButton	"* ]] || return 0
    send "tap GymButton" "wait 0.5" "tap TicketTrainingButton" "wait 0.5"
    while ((tickets > 0)); do
        before=$tickets
        if ((tickets >= 15)); then send "tap HyperButton"; else send "tap TrainButton"; fi
        send "wait 3" "tap CollectButton" "wait 2"
        tickets=$(held TrainingTickets)
        ((tickets < before)) || break
        tickets_spent=$((tickets_spent + before - tickets))
        if ((before - tickets >= 15)); then hyper_trainings=$((hyper_trainings + 1)); else ticket_trainings=$((ticket_trainings + 1)); fi
    done
    close_dialogs
}

# The word that follows a caption among the texts on screen: a price beside its button.
after_text() {
    local texts=$1
    texts=${texts#*"|$2|"}
    echo "${texts%%|*}"
}

# What a player buys in the moves view to keep up: the next fighting style once the Cash allows, a handful of the
# store's custom moves for Gold, and with the Gold left beyond a reserve (for the rivals' retries) a level of each move
# of the style in turn. The fighter's strength is his attributes; these raise what his punches do with it.
custom_moves_wanted=4
gold_reserve=300
custom_moves_bought=0
shop() {
    local texts before after price item name bought
    send "wait 1"
    tidy_hub
    [[ $(shown controls) == *"/MovesButton	"* ]] || return 0
    send "tap MOVES" "wait 0.5"
    if ((next_style < ${#style_prices[@]})); then
        price=${style_prices[next_style]}
        # The view opens on the style in use, the last one bought; the next one is to its right, and none is there
        # once all are owned (a profile gone on with may own more than this run bought).
        # A control without a caption reads without its tab.
        if [[ $(shown controls) != *"/StyleRight|"* ]]; then
            next_style=${#style_prices[@]}
        elif (($(held Silver) >= price)); then
            send "tap StyleRight" "wait 0.2"
            name=$(after_text "$(shown)" "PERKS")
            before=$(held Silver)
            [[ $(shown controls) == *"/BuyStyleButton	"* ]] && send "tap BuyStyleButton" "wait 0.5"
            after=$(held Silver)
            if ((after < before)); then
                purchases+=("the style $name for $((before - after)) Cash, at stage $(stage)")
                next_style=$((next_style + 1))
            fi
            send "tap STAND-UP" "wait 0.3"
        fi
    fi
    # Whatever shows itself over the view meanwhile ends the shopping for this visit.
    if [[ $(shown controls) != *"	STORE|"* ]]; then
        close_dialogs
        [[ $(shown controls) != *"|Canvas/Header/BackButton|"* ]] || send "tap BackButton" "wait 0.5"
        return 0
    fi
    send "tap STORE" "wait 0.3"
    while ((custom_moves_bought < custom_moves_wanted)); do
        texts=$(shown)
        [[ $(shown controls) == *"/BuyMoveButton	"* ]] || break
        price=$(after_text "$texts" "BUY")
        [[ $price =~ ^[0-9]+$ ]] && (($(held Gold) >= price)) || break
        name=$(after_text "$texts" "CUSTOM MOVES")
        before=$(held Gold)
        send "tap BuyMoveButton" "wait 0.6"
        after=$(held Gold)
        ((after < before)) || break
        custom_moves_bought=$((custom_moves_bought + 1))
        purchases+=("the custom move $name for $((before - after)) Gold, at stage $(stage)")
    done
    send "tap STAND-UP" "wait 0.3"
    for ((bought = 1; bought; )); do
        bought=0
        for item in 1 2 3 4 5 6 7; do
            texts=$(shown controls)
            name=$(tr '|' '\n' <<<"$texts" | sed -n "s#^.*/StyleMoves/Item$item\t##p")
            [[ -n $name ]] || continue
            send "tap Item$item" "wait 0.2"
            texts=$(shown)
            price=$(after_text "$texts" "UPGRADE")
            [[ $price =~ ^[0-9]+$ ]] && (($(held Gold) - gold_reserve >= price)) || continue
            before=$(held Gold)
            send "tap UpgradeButton" "wait 0.4"
            after=$(held Gold)
            ((after < before)) || continue
            purchases+=("a level of $name for $((before - after)) Gold, at stage $(stage)")
            bought=1
        done
    done
    send "tap BackButton" "wait 0.5"
}

# A title bout from its locker room: the walk out, the press conference, the bout and the belt's reward screen.
title_bout() {
    local scene tries wonBefore=$won
    send "wait 3"
    scene=$(ask scene)
    if [[ $scene != "LockerRoom BELT" ]]; then
        close_dialogs
        return 0
    fi
    send 'tap "WALK OUT"' "wait 3" 'tap "PRESS CONFERENCE"' 'until scene "Press BELT FIGHT" 6' "wait 1.5"
    for ((tries = 0; tries < 10; tries++)); do
        [[ $(shown controls) == *"	PRESS ROOM|"* ]] && break
        send "wait 1"
    done
    send 'tap "PRESS ROOM"' "wait 3"
    celebrate=1
    bout
    celebrate=
    to_hub
    if ((won > wonBefore)); then titles+=("$1 won at stage $(stage)"); else titles+=("$1 lost at stage $(stage)"); fi
}

# The title belts: a challenger is met, a belt won is defended, and the next belt is challenged once the fighter's
# reputation (his bouts', his gear's and his ladders') opens its button, one title bout at a visit.
belts() {
    local controls category status
    controls=$(shown controls)
    if [[ $controls == *"/AcceptButton	"* ]]; then
        send "tap AcceptButton"
        title_bout "a defence against a challenger"
        return 0
    fi
    [[ $controls == *"/BeltsButton	"* ]] || return 0
    # Between bouts only a belt won is defended, before its countdown runs out; a new title is tried once a page.
    [[ ${1:-} == defences ]] && [[ " ${belts_won[*]:-} " != *" WON "* ]] && return 0
    for category in "${belt_order[@]}"; do
        status=$(ask "get obscured BeltFight_Category_Status_${category}$fighter")
        belts_won[$category]=$status
        case $status in
            WON)
                # The defence opens a while after the title is won.
                send "tap BELTS" "wait 0.5"
                if [[ $(shown controls) == *"/${category}Slot/Defend	"* ]]; then
                    send "tap ${category}Slot/Defend"
                    title_bout "the defence of the $category belt"
                else
                    close_dialogs
                fi
                return 0 ;;
            DEFENDED) continue ;;
        esac
        [[ ${1:-} != defences ]] || continue
        send "tap BELTS" "wait 0.5"
        [[ $(shown controls) == *"/${category}Slot/Challenge	"* ]] || { close_dialogs; return 0; }
        send "tap ${category}Slot/Challenge"
        title_bout "the $category belt"
        return 0
    done
}

# The day of the week of rivals events that is open, from the hub by the main menu's EVENTS and back: each of its
# three designed bouts is fought until it is won, a street loss again at once and a ring loss by the retry that it
# offers, by an ad first and then for Gold, as many retries bought at this visit as $1 says (three by default). Each
# day's bouts are fought as its own fighters, so the career fighter's strength, his training and his upgrades play no
# part: what a later visit brings is Gold for more retries. A day not finished is left for a later visit, as a player
# leaves a bout too hard for now; $rivals_broke then tells that the Gold could not buy the next retry, and
# $rivals_open is empty once no day is left to play.
rivals_broke=
rivals_open=1
rivals_day() {
    local day bout tries texts price before wonBefore=$won lostBefore=$lost finished=1 paid=0 patience=${1:-3}
    rivals_broke=
    tidy_hub
    # An event lost leaves its gate's offer over the hub: it is played again first.
    offers_event && return 0
    back_to_menu
    clear_menu
    send "tap EVENTS" "until scene Events 10" "wait 0.5"
    # The fds of the game are not open in a pipeline's subshells: the controls are read first.
    texts=$(shown controls)
    day=$(tr '|' '\n' <<<"$texts" | sed -n 's#^.*/DayFight\([0-6]\)\t.*$#\1#p' | head -n 1)
    if [[ -z $day ]]; then
        rivals_open=
        back_to_menu
        to_hub
        return 0
    fi
    day=$((day + 1))
    send "tap DayFight$((day - 1))" "until scene Rivals 10" "wait 0.5"
    for bout in 0 1 2; do
        for ((tries = 0; finished; tries++)); do
            [[ $(ask "get obscured Rivals_Status_$bout") == WON ]] && break
            # A street bout lost again and again is left too, seven losses beyond the retries that may be bought.
            if ((tries >= 7 + patience)); then finished=; break; fi
            if [[ $(shown controls) == *"/FightButton$bout	"* ]]; then
                send "tap FightButton$bout"
            else
                send "tap RetryButton$bout" "wait 0.5"
                texts=$(shown)
                if [[ $texts == *"|WATCH AD|"* ]]; then
                    send 'tap "WATCH AD"' 'until text "Reward earned!" 10' "tap CloseButton"
                    rivals_ads=$((rivals_ads + 1))
                else
                    price=$(after_text "$texts" PAY)
                    if ((paid >= patience)) || ! [[ $price =~ ^[0-9]+$ ]] || (($(held Gold) < price)); then
                        ((paid >= patience)) || rivals_broke=1
                        send "tap RetryDialog/Window/CloseButton" "wait 0.5"
                        finished=
                        break
                    fi
                    before=$(held Gold)
                    send "tap PAY"
                    paid=$((paid + 1))
                    purchases+=("a retry of the rivals bout $((bout + 1)) of day $day for $((before - $(held Gold))) Gold, at stage $(stage)")
                fi
            fi
            send 'until scene "Press RIVALS" 10' "wait 1.5" 'tap "PRESS ROOM"' "wait 3"
            bout
            send "until scene Rivals 10" "wait 1"
        done
    done
    if [[ -n $finished ]]; then
        send 'tap "FINISH THE DAY"' "until scene Events 10" "wait 0.5"
        rivals_days+=("day $day: $((won - wonBefore)) bouts won, $((lost - lostBefore)) lost, at stage $(stage)")
        echo "Rivals day $day: $((won - wonBefore)) bouts won, $((lost - lostBefore)) lost, at $((SECONDS - start)) s"
    else
        send "tap BackButton" "until scene Events 10" "wait 0.5"
        rivals_left+=("day $day at stage $(stage): $((won - wonBefore)) bouts won, $((lost - lostBefore)) lost")
        echo "Rivals day $day left unfinished: $((won - wonBefore)) bouts won, $((lost - lostBefore)) lost, at $((SECONDS - start)) s"
    fi
    rivals_won=$((rivals_won + won - wonBefore)) rivals_lost=$((rivals_lost + lost - lostBefore))
    back_to_menu
    to_hub
}

# The Cash beyond what is kept, traded for Gold at the exchange office of the hub at its best rate, a hundred
# thousand for a thousand: once the road is behind the fighter, Cash buys nothing more that he needs, and Gold buys
# the rivals' retries.
cash_lot=100000
cash_for_gold() {
    local before lots=0
    (($(held Silver) >= cash_lot)) || return 0
    [[ $(shown controls) == *"/ExchangeButton	"* ]] || return 0
    send "tap ExchangeButton" "wait 0.5"
    while (($(held Silver) >= cash_lot)); do
        before=$(held Gold)
        send "tap GoldRates/Item4" "wait 0.5"
        (($(held Gold) > before)) || break
        lots=$((lots + 1))
    done
    ((lots == 0)) || purchases+=("$((lots * 1000)) Gold for $((lots * cash_lot)) Cash at the exchange, at stage $(stage)")
    close_dialogs
}

# To the main menu by the way back, tapped again while something shown in front of it takes the tap.
back_to_menu() {
    local tries
    for ((tries = 0; tries < 4; tries++)); do
        send "tap BackButton" "wait 3"
        [[ $(ask scene) == MainMenu ]] && return 0
        echo "the way back left the player on $(ask scene): $(shown) $(shown controls)" >&2
    done
    fail "the way back does not lead to the main menu"
}

# The main menu cleared of what shows itself over it now and then: an advert, the season pass.
clear_menu() {
    close_ads
    close_dialogs
}

# Whatever dialog is left open on the hub is closed by its cross.
close_dialogs() {
    local cross controls rounds
    for ((rounds = 0; rounds < 4; rounds++)); do
        controls=$(shown controls)
        cross=$(tr '|' '\n' <<<"$controls" | grep -v -e '^preEventPanel/' -e '^BeltChallengedPanel/' | grep -m1 '^[A-Za-z]*/Window/CloseButton$' || true)
        [[ -n $cross ]] || return 0
        send "tap $cross" "wait 0.5"
    done
}

# The box that every so many wins earn, opened and its contents collected.
open_box() {
    local gold
    gold=$(held Gold)
    send "tap OPEN" "until text COLLECT 5" "wait 2.5" "tap Unboxing/CollectButton" "wait 1"
    boxes+=("at stage $(stage), $(($(held Gold) - gold)) Gold among its contents")
}

# The hub made ready for the next bout: offers turned down, talks left for later, a new level acknowledged.
tidy_hub() {
    local texts controls champion
    arrive
    texts=$(shown)
    [[ $texts == *"|LATER|"* ]] && send "tap LATER" "wait 0.3"
    [[ $texts == *"|GOT IT|"* ]] && send 'tap "GOT IT"' "wait 0.3"
    [[ $texts == *"|REWARD BOX|"* ]] && open_box
    # The hundredth win and the last show the champion in place of the hub until he is sent on.
    controls=$(shown controls)
    champion=$(tr '|' '\n' <<<"$controls" | grep -m1 -o '^.*/ChampionView/[^/]*/ContinueButton' || true)
    [[ -z $champion ]] || send "tap $champion" "wait 1"
    # A heal timer that runs out on the hub opens the medical view by itself to show the heal; once it has played,
    # the treatment's own DONE stands in for the view's.
    controls=$(shown controls)
    if [[ $controls == *"/MedicalView/"*"/AfterHealDone	"* ]]; then
        send "tap AfterHealDone" "wait 0.5"
    elif [[ $controls == *"|Canvas/Body/Hub/Right/MedicalView/Foot/MedicalDone	"* ]]; then
        send "tap MedicalView/Foot/MedicalDone" "wait 0.5"
    fi
    close_dialogs
    return 0
}

# Before a bout: the bags, the points and the tickets, then enough energy and a free bag slot, waited for on the hub.
# A title bout fought meanwhile comes back to a hub that may offer the gate's event, which covers the hub: that ends
# the wait with a failure, so that the event is played first.
between_bouts() {
    local rounds controls
    tidy_hub
    tend_buffs
    belts defences
    # A legendary bag unlocks in a day: the wait is long enough for two of them.
    for ((rounds = 0; rounds < 100; rounds++)); do
        offers_event && return 1
        tend_bags
        spend_tickets
        spend_points
        tidy_hub
        if (($(held Current_Career_Energy) < 1)) || [[ $(slots) != *"WIN A BAG"* ]]; then
            wait_on_hub 1800
            belts defences
            continue
        fi
        return 0
    done
    controls=$(shown controls)
    fail "no energy or no free bag slot after a long wait; the controls: ${controls//$'\t'/ }"
}

# One career bout from the hub, through the press conference and the locker room where the page has them.
career_bout() {
    local scene
    send "tap FIGHT" "wait 1.5"
    scene=$(ask scene)
    if [[ $scene == CareerPress* ]]; then
        send 'tap "LOCKER ROOM"' "wait 3"
        scene=$(ask scene)
        [[ $scene == LockerRoom* ]] || fail "the press conference leads to $scene"
        send 'tap "WALK OUT"' "until text FIGHT 5" "wait 1"
    elif [[ $scene != CareerShow ]]; then
        fail "the hub's FIGHT leads to $scene"
    fi
    bout
}

# Back on the hub after a bout or an event, from wherever the road has left the player.
to_hub() {
    local tries scene
    for ((tries = 0; tries < 20; tries++)); do
        scene=$(ask scene)
        case $scene in
            Career) return 0 ;;
            MainMenu)
                clear_menu
                [[ $(shown) == *"|CONTINUE|"* ]] && send "tap CONTINUE" "wait 1"
                send "tap CAREER" "until scene Career 5" "wait 1" ;;
            "GRAND FINAL CELEBRATION") send "until text CONTINUE 120" "tap CONTINUE" "wait 2" ;;
            *)
                # A celebration or any other screen on the way goes on by its CONTINUE.
                close_ads
                [[ -n ${ROAD_TRACE:-} ]] && echo "on $scene: $(shown) $(shown controls)" >&2
                [[ $(shown controls) == *"	CONTINUE|"* ]] && send "tap CONTINUE" "wait 2"
                send "wait 1" ;;
        esac
    done
    fail "not back on the career hub, but on $scene"
}

# The buffs: the pairs that won bouts left are claimed, and with "arm" one is armed for the next bout, the attack's
# strongest first, as the board of a lost bout advises.
tend_buffs() {
    local texts buff about amount pairs
    [[ $(shown controls) == *"/BuffsButton	"* ]] || return 0
    send "tap BUFFS" "wait 0.5"
    for ((pairs = 0; pairs < 5; pairs++)); do
        [[ $(shown controls) == *"/ClaimPairButton	"* ]] || break
        send "tap ClaimPairButton" "wait 1.5" "tap BuffPairDialog/Window/Buttons/Button" "wait 0.5"
        buff_pairs=$((buff_pairs + 1))
    done
    if [[ ${1:-} == arm ]]; then
        texts=$(shown)
        for buff in "Iron Fist" "Brick Wall" "Raging Bull" "Deflector" "Rampage" "Exhauster"; do
            about=$(after_text "$texts" "$buff")
            amount=$(after_text "$texts" "$about")
            [[ $amount =~ ^[0-9]+$ ]] && ((amount > 0)) || continue
            send "tap \"${buff}Tile\"" "wait 0.5"
            buffs_armed[$buff]=$((${buffs_armed[$buff]:-0} + 1))
            break
        done
    fi
    send "tap BuffsDialog/Window/CloseButton" "wait 0.5"
}

# Before an event: the gate's offer put aside, a buff armed for the first bout, and the offer shown again to a fighter
# who comes back from the main menu.
before_event() {
    [[ $(shown controls) == *"|preEventPanel/Window/CloseButton|"* ]] || return 0
    send "tap preEventPanel/Window/CloseButton" "wait 0.5"
    tidy_hub
    tend_buffs arm
    tidy_hub
    back_to_menu
    to_hub
    tidy_hub
}

# The gate's event, from the hub's offer to its pack claimed; one that is lost is offered again, and one lost too often
# is skipped. The last one ends in the Hall of Fame.
gate_event() {
    local gate wonBefore=$won lostBefore=$lost outcome="lost, to be fought again" name kind
    gate=$(($(stage) / 10))
    name=$(gates | sed -n "${gate}p")
    kind=${name%% *}
    if [[ -n ${skipped_gates[$gate]:-} ]] ||
        ((gate < 20 && ${event_tries[$gate]:-0} >= ${event_try_limit[$kind]:-10})); then
        send 'tap "SKIP EVENT"' "wait 0.5"
        if [[ -z ${skipped_gates[$gate]:-} ]]; then
            skipped_gates[$gate]=1
            skipped+=("event $gate (${name#* }) after ${event_tries[$gate]} tries, at stage $(stage)")
            echo "Event $gate (${name#* }, $kind) skipped after ${event_tries[$gate]} tries, at $((SECONDS - start)) s"
        fi
        tidy_hub
        return 0
    fi
    event_tries[$gate]=$((${event_tries[$gate]:-0} + 1))
    event_attempts=$((event_attempts + 1))
    before_event
    send 'tap "TO THE EVENT"' "wait 2"
    event || true
    send "wait 1"
    if [[ $(ask scene) != "HOF Celebration" ]]; then
        to_hub
        tidy_hub
        if [[ $(shown) == *"|EVENT WON|"* ]]; then
            send "tap CLAIM" "wait 1.5"
            [[ $(shown controls) == *"|prizePanel/CollectButton"* ]] && send "tap COLLECT" "wait 2" && settle_hub
            outcome=won
        fi
    else
        outcome=won
    fi
    [[ $outcome != won ]] || events_played=$((events_played + 1))
    echo "Event $gate (${name#* }, $kind), try ${event_tries[$gate]}: $((won - wonBefore)) bouts won," \
        "$((lost - lostBefore)) lost, $outcome, at $((SECONDS - start)) s"
    [[ $(ask scene) != "HOF Celebration" ]] || return 0
    tidy_hub
    shop
    tidy_hub
    belts
}

# The answer of a console command asked without failing, empty if none comes: the game may have stopped already.
ask_quietly() {
    local value=
    { printf '%s\n' "$1" >&"${GAME[1]}" && read -r -t 30 value <&"${GAME[0]}"; } 2>/dev/null || true
    echo "$value"
}

# The game's own clock, in hours and minutes.
game_clock() {
    local value
    value=$(ask_quietly clock)
    [[ $value =~ ^[0-9]+$ ]] && echo "$((value / 3600)) h $((value % 3600 / 60)) min" || echo "unknown"
}

# The figures of the run, at its end or wherever it stopped.
road_summary() {
    echo "After $((SECONDS - start)) s (${final_clock:-$(game_clock)} on the game's clock): $won bouts won, $lost lost," \
        "$events_played events won in $event_attempts tries, the career at stage" \
        "$career_stage; $((waited / 3600)) hours waited on the hub's clock."
    echo "Ability points spent: $points_spent; permanent boosts used: $boosts_used; training tickets spent: $tickets_spent;" \
        "reputation earned in bouts: ${final_reputation:-$(ask_quietly "get saves $fighter.txt?tag=Reputation")}."
    echo "Bought:"
    ((${#purchases[@]})) && printf '  %s\n' "${purchases[@]}" || echo "  nothing"
    echo "Titles:"
    ((${#titles[@]})) && printf '  %s\n' "${titles[@]}" || echo "  none"
    echo "Trained: $hyper_trainings hyper ticket trainings (fifteen tickets each) and $ticket_trainings of one ticket."
    echo "Buffs: $buff_pairs pairs claimed; armed before events:" \
        "$(for buff in "${!buffs_armed[@]}"; do printf '%s %s, ' "${buffs_armed[$buff]}" "$buff"; done)none else."
    echo "Events skipped:"
    ((${#skipped[@]})) && printf '  %s\n' "${skipped[@]}" || echo "  none"
    echo "Reward boxes opened:"
    ((${#boxes[@]})) && printf '  %s\n' "${boxes[@]}" || echo "  none"
    echo "Rivals: $rivals_won bouts won and $rivals_lost lost (counted among all the bouts above), $rivals_ads retries by ad."
    echo "Rivals days finished:"
    ((${#rivals_days[@]})) && printf '  %s\n' "${rivals_days[@]}" || echo "  none"
    echo "Rivals days left for later:"
    ((${#rivals_left[@]})) && printf '  %s\n' "${rivals_left[@]}" || echo "  none"
}

start=$SECONDS
if [[ -n $resumed ]]; then
    send "until scene MainMenu 60" "wait 1"
    to_hub
    echo "Going on from stage $(stage)"
else
    # The first launch: the privacy question turned down, the intro skipped, and the tutorial's own journey from its
    # language screen to the main menu.
    send "until text PRIVACY 5" "tap DECLINE"
    while read -r line; do
        send "$line"
    done < <(sed -n '/^until scene MovieScene/,/^until scene MainMenu/p' "$tutorial" | grep -v -e '^#' -e '^$')
    send "wait 3"
    [[ $(ask scene) == MainMenu ]] || fail "the tutorial does not end on the main menu"
    echo "Tutorial played, at $((SECONDS - start)) s"
    to_hub
    # The welcome pack.
    send "tap CLAIM" "wait 1" "tap COLLECT" "wait 1.5"
    settle_hub
fi
tidy_hub
shop

page_won=$won page_lost=$lost
# The gate's offer of its event shows on the hub once the page's tenth bout is won.
offers_event() {
    send "wait 1"
    [[ $(shown controls) == *"	TO THE EVENT|"* ]]
}

while (($(stage) < 200)); do
    tidy_hub
    if offers_event; then
        gate_event
        # A day of the week of rivals events after each event, until the week is finished or a day has beaten the
        # fighter on three visits: on the road his Gold goes to his moves, and the day waits for the road's end.
        ((${#rivals_days[@]} >= 7 || ${#rivals_left[@]} >= 3)) || [[ -z $rivals_open ]] || rivals_day
        page_won=$won page_lost=$lost
        continue
    fi
    between_bouts || continue
    before=$(stage)
    career_stage=$before
    texts=$(shown)
    opponent=-
    [[ $texts == *"|NEXT OPPONENT|"* ]] && opponent=$(after_text "${texts#*"|NEXT OPPONENT|"}" STRENGTH)
    # The last bout of the career goes on to the grand final's celebration.
    ((before < 199)) || celebrate=1
    career_bout
    to_hub
    after=$(stage)
    if ((after > before && after % 10 == 0)); then
        # The fighter's strength is the first on the hub; the opponent's is the page's last.
        echo "Page $((after / 10)): $((won - page_won)) bouts won, $((lost - page_lost)) lost, strength" \
            "$(after_text "$(shown)" STRENGTH) against $opponent in its last bout, at $((SECONDS - start)) s"
        page_won=$won page_lost=$lost
    fi
done
# The last gate's event, once the grand final is past, until it is won and its final's board celebrates it in the
# Hall of Fame. A profile gone on with past it has its career complete already.
tidy_hub
if [[ $(shown) == *"|CAREER COMPLETE|"* ]]; then
    echo "The career was complete already."
else
    for ((tries = 0; tries < 10; tries++)); do
        tidy_hub
        # Challengers for the belts may stand in front of the event's offer, one after another; their bouts have no
        # celebration of their own.
        for ((challengers = 0; challengers < 10; challengers++)); do
            belts defences
            tidy_hub
            [[ $(shown controls) == *"/AcceptButton	"* ]] || break
        done
        celebrate=1
        offers_event || fail "the career's end offers no last event"
        gate_event
        [[ $(ask scene) != "HOF Celebration" ]] || break
    done
    [[ $(ask scene) == "HOF Celebration" ]] || fail "the last event is lost ten times"
    send 'until text "MAIN MENU" 120' 'tap "MAIN MENU"' "until scene MainMenu 10"
    [[ $(ask scene) == MainMenu ]] || fail "the Hall of Fame does not lead back to the menus"
    celebrate=
    echo "The Hall of Fame, at $((SECONDS - start)) s."
    to_hub
fi
# The last event's purse waits on the hub.
tidy_hub
if [[ $(shown) == *"|EVENT WON|"* ]]; then
    send "tap CLAIM" "wait 1.5"
    [[ $(shown controls) == *"|prizePanel/CollectButton"* ]] && send "tap COLLECT" "wait 2" && settle_hub
fi
# With the road behind him, what is left is the week of rivals events: a day that beat the fighter is visited again
# with all the Gold that the road left over and his Cash traded for more, ten retries bought at a visit, until the
# week is finished or the Gold cannot buy the next retry.
for ((visits = 0; visits < 20; visits++)); do
    [[ -n $rivals_open ]] || break
    cash_for_gold
    rivals_day 10
    [[ -z $rivals_broke ]] || break
done
final_clock=$(game_clock)
final_reputation=$(ask "get saves $fighter.txt?tag=Reputation")
send quit
wait "$GAME_PID" || true
career_stage=200
road_summary
