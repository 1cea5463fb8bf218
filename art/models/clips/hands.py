"""Shapes of the hand, and where it takes hold of each prop."""

import numpy as np

import rig
from clips.space import X, Y, Z, facing, mirrored, turn


def hand(wrist, forward, palm):
    """The frame of a hand whose straight fingers point `forward` and whose palm faces `palm`."""
    return facing(wrist, forward, np.negative(palm))


def _shape(thumb, index, middle, ring, spread=0):
    """The thumb is (closed on the index, dropped below the palm, bent); a finger is its two bends."""
    return np.array([*thumb, *index, *middle, *ring, spread], float)


RESTING = _shape((14, 6, 12), (-2, 30), (-2, 32), (0, 32), 5)
DRUMMING = _shape((0, 0, 0), (-26, 8), (-20, 8), (-14, 8))
OPEN = _shape((-8, 0, -10), (-8, 4), (-6, 4), (-4, 4), 16)
SLACK = _shape((12, 14, 10), (4, 10), (6, 12), (8, 14), 6)
LIMP = _shape((22, 30, 15), (14, 22), (24, 28), (32, 32), 3)
FIST = _shape((25, 65, 55), (85, 95), (88, 95), (88, 95))
POINTING = _shape((25, 55, 55), (-4, 0), (88, 95), (88, 95))
PINCHING = _shape((12, 78, 25), (48, 42), (40, 50), (30, 45), 3)
ON_CARDS = _shape((10, 30, 20), (0, 2), (0, 3), (0, 3), 7)
ON_GUN = _shape((4, 104, 50), (14, 62), (62, 88), (66, 88))
THUMB_ON_HAMMER = _shape((-22, 22, 20), (14, 62), (62, 88), (66, 88))
TRIGGER_PULLED = _shape((4, 104, 50), (32, 84), (62, 88), (66, 88))
ON_CUP = _shape((10, 20, 10), (20, 65), (20, 65), (15, 70), 8)
ON_BOTTLE = _shape((-14, 82, 42), (40, 68), (40, 68), (40, 68))

#: Each prop's grip: the hand's frame in the prop's space. The cup's hand lies on its upturned base, with the
#: heel on the near rim and the fingers over the far one; the cards' hand holds the fan's lower left corner
#: from behind, with the thumb across the faces.
GUN_GRIP = hand((-0.038, -0.036, -0.088), (0, 0.33, 0.94), X)
CUP_GRIP = hand((-0.075, 0.186, -0.075), (0.45, -0.1, 0.89), (0.05, -1, 0))
CUP_LID = hand((0, -0.024, -0.09), Z, Y)
BOTTLE_GRIP = hand((0.06, 0.058, -0.088), Z, -X)
CARDS_GRIP = hand((-0.15, -0.10, -0.026), (0.82, 0.57, 0), Z)


def finger_turns(shape, side):
    """The local rotation of each of a hand's finger joints, by name."""
    (closed, dropped, bent), bends, spread = shape[:3], shape[3:9].reshape(3, 2), shape[9]
    turns = {"Thumb1": turn(Z, dropped) @ turn(Y, closed), "Thumb2": turn(Y, bent)}
    for finger, (knuckle, middle), fan in zip(rig.FINGERS[1:], bends, (-spread, 0, spread)):
        turns[finger + "1"] = turn(Y, fan) @ turn(X, knuckle)
        turns[finger + "2"] = turn(X, middle)
    return {name + side: matrix if side == "L" else mirrored(matrix) for name, matrix in turns.items()}
