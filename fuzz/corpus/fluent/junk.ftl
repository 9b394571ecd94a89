a = A
!!! not fluent
  still junk
b = { $x
c = { -t(a: 1, a: 2) }
# comment
d =
    .x = X
