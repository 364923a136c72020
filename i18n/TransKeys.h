/*
 * Names each text by a typed key instead of a bare number. The enumerations in TransKeys group the
 * texts, and TransKey joins a value of any of them with its kind, so that one lookup function can
 * take them all. Equality and qHash both work on kind and value, which lets a TransKey serve as
 * the key of a hash; TransTables finds its texts that way.
 */
#pragma once

#include "common/AchievementTransKeys.h"

#include <QHashFunctions>
#include <QObject>
#include <QString>

namespace Quibblix::I18n {

// The names of every text composed in code. The numbers are stable: translators and the server
// (achievement keys) refer to them.
struct TransKeys {
    // Gives the struct a static meta-object without making it a QObject. The Q_ENUM lines below
    // need it, and through it ToString finds the name of a kind at run time.
    Q_GADGET

public:
    enum class Network : qint32 {
        NoInternetConnection = 1000,
        NoResponseFromServer = 1001,
        NotFoundServer = 1002,
        HttpsCertificateError = 1003,
        ConnectionLost = 1004,
        ServerError = 1005,
        DOSAttackDetected = 1006,
    };
    Q_ENUM(Network)

    enum class ServiceCall : qint32 {
        WaitForServer = 2000,
        GetData = 2001,
        Login = 2002,
        JoinParty = 2003,
        RegisterUser = 2004,
        SaveData = 2005,
    };
    Q_ENUM(ServiceCall)

    enum class Game : qint32 {
        // The numbers run on from 3000, and LuckyWheel starts at 3100, which leaves this group
        // room up to 3099. The kind would still tell equal numbers apart.
        Round = 3000,
        HeaderRound0 = 3001,
        HeaderPartyEnded = 3002,
        HeaderRoundWonBy = 3003,
        HeaderPartyWonBy = 3004,
        HeaderOfflinePractice = 3005,
        Results = 3006,
        UserName = 3007,
        Party = 3008,
        RoundScore = 3009,
        PartyScore = 3010,
        RoundsWon = 3011,
        Star = 3012,
        ThousandRankPosition = 3013,
        ButtonContinue = 3014,
        ButtonWaiting = 3015,
        ButtonHurry = 3016,
        ButtonExit = 3017,
        UnknownWord = 3018,
        WordAlreadyFound = 3019,
        WordTooShort = 3020,
        WordLostInNetwork = 3021,
        HintNotFound = 3022,
        HintRunOut = 3023,
        MessageWaitingForOtherClients = 3024,
        ButtonStartParty = 3025,
        HeaderStartParty = 3026,
        HeaderWaitingStartRound0 = 3027,
        HeaderWaitingStartRound = 3028,
        MessageStartPartyFormat = 3029,
        MessageRound0Again = 3030,
        MessageOfflinePracticeAgain = 3031,
        CantJoinPartyBecauseServerMaintenanceScheduled = 3032,
        DefaultUserNameForOfflineGame = 3033,
        // A new text takes the next number at the end; putting it in between and renumbering would
        // change keys that others refer to.
        MessagePractisedWordsFound = 3034,
    };
    Q_ENUM(Game)

    enum class LuckyWheel : qint32 {
        ItemTitleLetter = 3100,
        ItemTitleStarFormat = 3101,
        ItemTitleMultiplier = 3102,
        ItemFullNameLetterFormat = 3103,
        ItemFullNameStarFormat = 3104,
        ItemFullNameMultiplierFormat = 3105,
        DescriptionLetter = 3106,
        DescriptionStar = 3107,
        DescriptionMultiplier = 3108,
        DescriptionAlreadyUsed = 3109,
    };
    Q_ENUM(LuckyWheel)

    enum class Misc : qint32 {
        LanguageName = 3200,
        Wins = 3201,
        SavedSuccessfully = 3202,
        PasswordResetAndEmailSent = 3203,
        UnknownWordAdded = 3204,
        WatchedWordAdded = 3205,
        WatchedWordAddingFailed = 3206,
        WatchedWordRemoved = 3207,
        WatchedWordRemovalFailed = 3208,
        AppName = 3209,
        SharePopupTitle = 3210,
        ShareTextFormatAndroid = 3211,
        ShareTextFormatIOS = 3212,
        BugReportEmailBodyFormat = 3213,
        Today = 3214,
        Yesterday = 3215,
        DaysAgoFormat = 3216,
    };
    Q_ENUM(Misc)

    enum class Tips : qint32 {
        // Tip00 to Tip17 have consecutive values, so the number of a tip is its distance from
        // 3300: Tip12 is 3312.
        Tip00 = 3300,
        Tip01 = 3301,
        Tip02 = 3302,
        Tip03 = 3303,
        Tip04 = 3304,
        Tip05 = 3305,
        Tip06 = 3306,
        Tip07 = 3307,
        Tip08 = 3308,
        Tip09 = 3309,
        Tip10 = 3310,
        Tip11 = 3311,
        Tip12 = 3312,
        Tip13 = 3313,
        Tip14 = 3314,
        Tip15 = 3315,
        Tip16 = 3316,
        Tip17 = 3317,
        // Continues the run directly after Tip17, so the values from 3300 to 3318 have no gap.
        TipLast = 3318,
    };
    Q_ENUM(Tips)

    // Numbered text arrays, as opposed to the keyed texts above.
    enum class ArrayType : qint32 {
        // Selects a whole array; the item in it is chosen by the separate index passed to
        // GetArrayItem.
        AchievementLevels = 10,
    };
    Q_ENUM(ArrayType)

    // Which enumeration a key comes from; part of the key, so equal numbers of two enumerations
    // would still name different texts.
    enum class KeyKinds : quint8 { Network, ServiceCall, Game, LuckyWheel, Misc, Tips, Achievement };
    // Registered so that ToString can print "Game" rather than a number.
    Q_ENUM(KeyKinds)
};

// A value of any of the key enumerations, together with its enumeration.
struct TransKey {
    // Tells which enumeration Value was taken from; Value alone does not identify a text.
    TransKeys::KeyKinds Kind;
    qint32 Value;

    // Takes the pair as given; the constructors below delegate to it with the kind that fits their
    // enumeration.
    constexpr TransKey(TransKeys::KeyKinds kind, qint32 value) : Kind(kind), Value(value) {}
    // These constructors are not explicit, so a call such as Get(Trans::Game::WordTooShort)
    // converts the value by itself, and the overload picks the kind at compile time.
    constexpr TransKey(TransKeys::Network key) : TransKey(TransKeys::KeyKinds::Network, qint32(key)) {}
    constexpr TransKey(TransKeys::ServiceCall key) : TransKey(TransKeys::KeyKinds::ServiceCall, qint32(key)) {}
    constexpr TransKey(TransKeys::Game key) : TransKey(TransKeys::KeyKinds::Game, qint32(key)) {}
    constexpr TransKey(TransKeys::LuckyWheel key) : TransKey(TransKeys::KeyKinds::LuckyWheel, qint32(key)) {}
    constexpr TransKey(TransKeys::Misc key) : TransKey(TransKeys::KeyKinds::Misc, qint32(key)) {}
    constexpr TransKey(TransKeys::Tips key) : TransKey(TransKeys::KeyKinds::Tips, qint32(key)) {}
    // Achievement keys are declared outside TransKeys; this brings them into the same lookup.
    constexpr TransKey(Common::AchievementTransKeys key) : TransKey(TransKeys::KeyKinds::Achievement, qint32(key)) {}

    // Compares both fields. It has to agree with qHash, because equal keys must give equal hashes
    // for a lookup to find them.
    friend constexpr bool operator==(const TransKey&, const TransKey&) = default;

    // "Game.3020", for error messages and logs.
    QString ToString() const;
};

// QHash finds this through the namespace of its argument, so it has to stay in the same namespace
// as TransKey.
inline size_t qHash(const TransKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, static_cast<quint8>(key.Kind), key.Value);
}

} // namespace Quibblix::I18n
