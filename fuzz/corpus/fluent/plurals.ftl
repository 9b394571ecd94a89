m = { 1.0 ->
    [one] a
   *[other] b
}
-t = { $n ->
    [one] a
   *[other] { $n }
}
u = { -t(n: 1.50) } { NUMBER($n, minimumFractionDigits: 2) }
