/*
 * Holds what he says as pairs of texts, English first and French second in each Phrase. The tables
 * are sorted by occasion and temper, with thoughts for when he trusts or helps the player and
 * taunts for when he bears a grudge or does harm. The story code picks a table by his trust or by
 * the deed at hand and passes it on as a LineTable, which points at the array without copying it.
 * The arrays live as long as the program, so a span kept in a constant, as in the scripts of
 * Meddling, stays valid. The span takes its length from the array, so a line can be added without
 * touching the callers.
 */
#pragma once

#include <span>

#include "base/language.h"

// What the little block has to say. Whenever he speaks from a table, he picks one of its lines at random.
namespace korvane {

using LineTable = std::span<const Phrase>;

// A single phrase and not a table, because Moods::BlockyTap translates it directly for the bubble
// of a blow and has nothing to draw at random.
inline constexpr Phrase Ouch{"OUCH!", "AÏE !"};

// His everyday life, when he trusts the player.

inline constexpr Phrase ThreatThoughts[] = {
    {"YOU'LL BE CAREFUL, RIGHT?", "TU VAS FAIRE ATTENTION, HEIN ?"},
    {"I TRUST YOU...", "JE TE FAIS CONFIANCE..."},
    {"THAT LINE IS VERY CLOSE...", "CETTE LIGNE EST TRÈS PROCHE..."},
};
// Moods::Doze speaks one of these as he falls asleep, provided that his trust counts as confident;
// otherwise it narrates the event instead.
inline constexpr Phrase SleepThoughts[] = {
    {"I FEEL GOOD HERE.", "JE ME SENS BIEN ICI."},
    {"ZZZ... LINES EVERYWHERE...", "ZZZ... DES LIGNES PARTOUT..."},
    {"JUST A LITTLE NAP...", "JUSTE UNE PETITE SIESTE..."},
};
inline constexpr Phrase BackThoughts[] = {
    {"HERE I AM AGAIN!", "ME REVOILÀ !"},
    {"IT DOESN'T HURT ANYMORE.", "ÇA NE FAIT PLUS MAL."},
    {"I MISSED YOU.", "TU M'AS MANQUÉ."},
};

// His everyday life, when he bears a grudge.

inline constexpr Phrase DeathTaunts[] = {
    {"AGAIN? I WILL REMEMBER THAT.", "ENCORE ? JE M'EN SOUVIENDRAI."},
    {"YOU WILL PAY FOR THAT.", "TU VAS ME LE PAYER."},
    {"I'M COUNTING, YOU KNOW.", "JE COMPTE, TU SAIS."},
};
// The grudging counterpart of BackThoughts. A line added to one table must suit that temper, since
// the draw within a table does not look at his trust.
inline constexpr Phrase BackTaunts[] = {
    {"ME AGAIN. YOU WON'T GET RID OF ME.", "ENCORE MOI. TU NE TE DÉBARRASSERAS PAS DE MOI."},
    {"I'M BACK. WATCH OUT.", "JE SUIS REVENU. MÉFIE-TOI."},
};
// Moods::WakeUp uses this if he was really asleep and is spiteful. Even a lone line stays in an
// array, so that it converts to a LineTable.
inline constexpr Phrase WakeTaunts[] = {
    {"YOU WOKE ME UP. GRRR.", "TU M'AS RÉVEILLÉ. GRRR."},
};
// The last choice in Meddling::BlockyAfterMove, reached when he has done nothing else in that
// turn. The line is drawn without regard to the move just made, so each has to make sense after
// any move.
inline constexpr Phrase Jibes[] = {
    {"I'M WATCHING YOU.", "JE TE SURVEILLE."},
    {"BAD MOVE. HEE HEE.", "MAUVAIS COUP. HI HI."},
    {"I DON'T FORGET ANYTHING.", "JE N'OUBLIE RIEN."},
    {"YOU DID IT ON PURPOSE, RIGHT?", "TU L'AS FAIT EXPRÈS, HEIN ?"},
    {"WAIT A LITTLE, YOU'LL SEE.", "ATTENDS UN PEU, TU VAS VOIR."},
};

// Help.

inline constexpr Phrase FillThoughts[] = {
    {"ONE BLOCK WAS MISSING HERE.", "IL MANQUAIT UN BLOC ICI."},
    {"THERE. NOW IT FITS.", "VOILÀ. LÀ, ÇA RENTRE."},
};
inline constexpr Phrase PushThoughts[] = {
    {"A LITTLE PUSH...", "UNE PETITE POUSSÉE..."},
    {"AGAINST THE WALL. LIKE THAT.", "CONTRE LE MUR. COMME ÇA."},
};
inline constexpr Phrase UnarmorThoughts[] = {
    {"I'LL TAKE THAT ARMOR OFF FOR YOU.", "JE T'ENLÈVE CETTE ARMURE."},
    {"THIS ONE WILL BREAK EASIER NOW.", "CELUI-LÀ CASSERA PLUS FACILEMENT."},
};
// The deed behind these ends in Meddling::CarryAway, where the block really leaves with him.
inline constexpr Phrase ClutterThoughts[] = {
    {"THIS BLOCK WAS IN THE WAY. I TAKE IT!", "CE BLOC GÊNAIT. JE LE PRENDS !"},
    {"A LITTLE TIDYING FOR YOU.", "UN PETIT RANGEMENT POUR TOI."},
};

// Sabotage.

inline constexpr Phrase PullTaunts[] = {
    {"YOU KILLED ME, SO I MOVE THIS BLOCK.", "TU M'AS TUÉ, ALORS JE DÉPLACE CE BLOC."},
    {"THIS LINE WAS ALMOST DONE. NOT ANYMORE.", "CETTE LIGNE ÉTAIT PRESQUE FINIE. PLUS MAINTENANT."},
};
// The first line describes what Meddling::HandArmorOver shows: the armor leaves one block and
// lands on another.
inline constexpr Phrase ArmorTaunts[] = {
    {"THAT ARMOR GOES ON THIS BLOCK NOW. GOOD LUCK.", "CETTE ARMURE VA SUR CE BLOC MAINTENANT. BON COURAGE."},
    {"YOU HURT ME, SO THIS ONE GETS HARDER.", "TU M'AS FAIT MAL, ALORS CELUI-LÀ SERA PLUS DUR."},
};
// The second line names an amount in words, while the seconds really taken are StolenSeconds in
// Meddling::Show. A change to either calls for a look at the other.
inline constexpr Phrase TimeTaunts[] = {
    {"YOU KILLED ME, SO YOU LOSE TIME.", "TU M'AS TUÉ, ALORS TU VAS PERDRE DU TEMPS."},
    {"TEN SECONDS FOR ME. THANKS.", "DIX SECONDES POUR MOI. MERCI."},
};
// Goes with Deed::TimeLoss, where the new time comes from SecondsAfterTimeLoss and not from taking
// off StolenSeconds.
inline constexpr Phrase TimeLossTaunts[] = {
    {"YOU KILLED ME TOO MANY TIMES. I TAKE YOUR SECONDS.", "TU M'AS TUÉ TROP DE FOIS. JE PRENDS TES SECONDES."},
};
inline constexpr Phrase LossTaunts[] = {
    {"YOU KILLED ME TOO MANY TIMES. YOU LOSE.", "TU M'AS TUÉ TROP DE FOIS. TU AS PERDU."},
};

// The armor that he takes for himself.

inline constexpr Phrase ArmorThoughts[] = {
    {"A LITTLE ARMOR, JUST IN CASE.", "UNE PETITE ARMURE, AU CAS OÙ."},
};
inline constexpr Phrase CuriousThoughts[] = {
    {"WHAT HAPPENS IF I DO THIS?", "ÇA FAIT QUOI SI JE FAIS ÇA ?"},
};
inline constexpr Phrase StackThoughts[] = {
    {"AND A SECOND ONE ON TOP? IT HOLDS!", "ET UNE DEUXIÈME PAR-DESSUS ? ÇA TIENT !"},
};
inline constexpr Phrase StealTaunts[] = {
    {"YOU KILLED ME, SO I TAKE YOUR ARMOR.", "TU M'AS TUÉ, ALORS JE PRENDS TON ARMURE."},
    {"THIS ARMOR IS MINE NOW.", "CETTE ARMURE EST À MOI, MAINTENANT."},
    {"ONE ARMOR LESS FOR YOU. HEE HEE.", "UNE ARMURE DE MOINS POUR TOI. HI HI."},
};
inline constexpr Phrase DoubleTaunts[] = {
    {"TWO ARMORS. TRY TO BREAK THAT.", "DEUX ARMURES. ESSAIE DE CASSER ÇA."},
    {"ONE WAS NOT ENOUGH. NOW I HAVE TWO.", "UNE NE SUFFISAIT PAS. MAINTENANT J'EN AI DEUX."},
};
inline constexpr Phrase ArmorHitTaunts[] = {
    {"HA! STILL HERE.", "HA ! TOUJOURS LÀ."},
    {"ONE ARMOR GONE. I HAVE ANOTHER.", "UNE ARMURE DE PERDUE. IL M'EN RESTE UNE."},
};

// The floor.

inline constexpr Phrase ExperimentAsk[] = {
    {"SWIPE DOWN, PLEASE. FOR AN EXPERIMENT!", "SWIPE VERS LE BAS, S'IL TE PLAÎT. POUR UNE EXPÉRIENCE !"},
};
inline constexpr Phrase ExperimentResult[] = {
    {"OOPS. TOO HEAVY. I BROKE YOUR GRID...", "OUPS. TROP LOURD. J'AI CASSÉ TA GRILLE..."},
    {"WHOA! SO THAT IS WHAT IT DOES.", "OUAH ! C'EST DONC ÇA QUE ÇA FAIT."},
};
// Meddling::CarryOut hands these straight to BreakThrough, as breaking the floor has no entry in
// its script table.
inline constexpr Phrase FloorTaunts[] = {
    {"TOO HEAVY FOR YOUR FLOOR. BYE.", "TROP LOURD POUR TON PLANCHER. SALUT."},
    {"MIND THE HOLE. HEE HEE.", "ATTENTION AU TROU. HI HI."},
};

// His new mouth.

inline constexpr Phrase SmileThoughts[] = {
    {"THERE. NOW I CAN SMILE.", "VOILÀ. MAINTENANT JE PEUX SOURIRE."},
};
inline constexpr Phrase SulkThoughts[] = {
    {"THERE. NOW I CAN SULK.", "VOILÀ. MAINTENANT JE PEUX BOUDER."},
};

}  // namespace korvane
