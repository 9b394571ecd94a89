"""What the program said through the speech file backend, for the
acceptance scripts: the texts of a speech file and the checks every spoken
text must pass."""
import re

ESCAPES = {"\\": "\\", "t": "\t", "n": "\n", "r": "\r"}


def undo(text):
    """A text as the speech file wrote it, its escapes undone."""
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def spoken_texts(path):
    """Every text of a speech file, in order."""
    with open(path, encoding="utf-8") as f:
        return [undo(line.rstrip("\n").split("\t", 2)[2]) for line in f if line.startswith("speak\t")]


def stray_words(texts, keys_path):
    """A failure for each text that holds a "{" placeholder or, as a whole
    word, a message key listed one a line in keys_path."""
    with open(keys_path, encoding="utf-8") as f:
        keys = set(f.read().split())
    failures = []
    for text in texts:
        if "{" in text:
            failures.append(f"a placeholder in: {text}")
        for word in re.findall(r"[A-Za-z0-9-]+", text):
            if word in keys:
                failures.append(f"the key {word} in: {text}")
    return failures
