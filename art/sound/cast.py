"""How each character sounds, and what they say.

In a line, `|` separates phrases, each spoken with a tune of its own, and [gasp], [sigh] and [chuckle] are
made by the throat. Spelling serves the speech synthesiser, not the reader.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Laugh:
    vowel: str  # a phone of the synthesiser
    bursts: int
    pace: float  # bursts a second
    lift: float  # the first burst's pitch, as a multiple of the speaking pitch


@dataclass(frozen=True)
class Voice:
    speaker: str  # the synthesiser's voice
    pitch: float  # hertz
    melody: float  # above 1 widens the rise and fall of speech
    formants: float  # below 1 is a larger head
    tempo: float
    wood: float  # hertz at which the hollow head rings
    laugh: Laugh
    lines: dict
    quaver: float = 0  # semitones
    gravel: float = 0


CAST = {
    "captain": Voice("awb", 92, 1.4, 0.93, 0.95, 310, Laugh("aa", 5, 3.9, 1.9), gravel=0.2, lines={
        "taunt": ("I smell a storm, | and it's you.", "I've seen better lies on a treasure map.",
                  "Steady as she goes.", "[chuckle] | You're taking on water, mate."),
        "dread": ("A captain goes down with his ship.", "[gasp] | Hold fast, old timber.",
                  "Tell the sea | I was faithful."),
        "relief": ("[sigh] | Still afloat!", "[chuckle] | The sea can wait!", "I've had worse from a seagull."),
        "three": ("Three? | That's a heavy cargo.", "Three cards? | Something smells of fish.",
                  "A full broadside, is it?"),
    }),
    "duchess": Voice("slt", 232, 2.3, 1.04, 0.93, 620, Laugh("ow", 6, 5.2, 1.9), quaver=0.3, lines={
        "taunt": ("Do try to keep up, darling.", "I have buried three husbands with this face.",
                  "How very common.", "[chuckle] | My poodle lies better."),
        "dread": ("[gasp] | Not the hair, I beg you.", "Surely I have a servant for this.",
                  "This is most improper."),
        "relief": ("[sigh] | Good breeding always tells.", "Naturally. | It would not dare.",
                   "Somebody fetch my sherry."),
        "three": ("Three? | How vulgar.", "Three at once? | Greedy little thing.", "Oh, darling. | Nobody has three."),
    }),
    "jester": Voice("awb", 205, 1.9, 1.17, 1.1, 780, Laugh("iy", 9, 7.0, 2.0), lines={
        "taunt": ("Is it true? | Is it false? | Who knows!", "[chuckle] | Your nose is growing!",
                  "One of us is a fool, | and I get paid for it.", "Watch my hands. | No, the other hands!"),
        "dread": ("Stop me if you've heard this one.", "[gasp] | This is not funny any more.",
                  "And now, | my final trick."),
        "relief": ("[chuckle] | I'm here all week!", "No punch line! | What a pity!", "[sigh] | Still got my bells!"),
        "three": ("Three? | And I'm the king of Spain!", "Three cards! | Now juggle them!",
                  "Three? | Leave the jokes to me."),
    }),
    "magistrate": Voice("rms", 84, 1.5, 0.96, 0.97, 390, Laugh("eh", 4, 3.6, 1.6), quaver=0.35, lines={
        "taunt": ("I remind you, | you are under oath.", "The court is not amused.", "Guilty. | I can always tell.",
                  "I have hanged men for less."),
        "dread": ("I should like to appeal.", "[gasp] | May the court have mercy.", "I move for a short recess."),
        "relief": ("[sigh] | Case dismissed.", "Not guilty! | As expected.", "Let the record show | I did not blink."),
        "three": ("Three? | Objection!", "Three counts of perjury.", "Three cards. | And no witnesses."),
    }),
    "cook": Voice("rms", 138, 2.1, 1.06, 1.12, 470, Laugh("ao", 7, 4.8, 1.7), gravel=0.12, lines={
        "taunt": ("Something is burning. | Is it your trousers?", "I'll let you simmer a while.",
                  "[chuckle] | I'll have you for breakfast!", "That story needs more salt."),
        "dread": ("Out of the frying pan.", "[gasp] | I left the oven on.", "I'm too young to be firewood."),
        "relief": ("[sigh] | Not cooked yet!", "[chuckle] | Soup for everyone!", "Still fresh! | Still tender!"),
        "three": ("Three? | That's hard to swallow.", "Three helpings? | What an appetite!",
                  "Three cards, | and all half baked."),
    }),
    "seer": Voice("slt", 152, 1.6, 0.92, 0.88, 520, Laugh("ae", 6, 5.6, 2.2), gravel=0.08, lines={
        "taunt": ("I have seen how this ends.", "The spirits are laughing at you.",
                  "[chuckle] | Your future is very short.", "I know what you hold, my dear."),
        "dread": ("[gasp] | I did not see this coming.", "The crystal has gone dark.", "Spirits, | save me a seat."),
        "relief": ("[sigh] | Just as I foretold.", "The stars owed me a favor.", "[chuckle] | Not tonight, spirits."),
        "three": ("Three? | A very bad omen.", "The stars say two, | at most.", "Three cards. | I see only smoke."),
    }),
}

COUNTS = ("one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
          "seventeen eighteen nineteen twenty").split()
FACES = ("ones", "twos", "threes", "fours", "fives", "sixes")
CARDS = ("king", "queen", "ace", "kings", "queens", "aces")
