### A small catalogue with every form the engine reads.

## Menus

menu-position = { $index } of { $total }
-brand = Insectavia
    .gender = feminine
title = La Aventura en { -brand }
    .tooltip = The game's { title }
cards = { $n ->
    [0] no cards
    [one] one card
   *[other] { $n } cards
}
block =
    The first line.
      An indented line.

    After a blank line.
escapes = Braces {"{"} and {"}"}, { "\u00e9\U01F600" } and { 1.50 }
term-args = { -brand(case: "genitive", n: 1.0) }
nested = { { $x } }
