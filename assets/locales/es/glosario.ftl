### Glosario: lo que significa cada término de las cartas. Cada entrada se
### busca por su nombre, palabra por palabra, en el efecto de una carta.

glosario-entrada = { $nombre }: { $desc }

clave-agotar-nombre = Agotar
clave-agotar-desc = al jugarla, la carta se retira hasta que acabe el combate.
clave-retener-nombre = Retener
clave-retener-desc = la carta se queda en tu mano al acabar el turno.
clave-eterea-nombre = Etérea
clave-eterea-desc = si sigue en tu mano al acabar el turno, se agota.
clave-injugable-nombre = Injugable
clave-injugable-desc = no se puede jugar.
clave-ritmo-nombre = Ritmo
clave-ritmo-desc = pulsa al compás. Cada golpe a tiempo cuenta más; contra un ataque de ritmo, cada golpe a tiempo se bloquea entero.
clave-texto-nombre = Texto alternativo
clave-texto-desc = revela la intención oculta de un enemigo.
clave-saturacion-nombre = Saturación
clave-saturacion-desc = tu agobio, de 0 a 10. Desde 5 empiezas el turno con 1 de energía menos, y a 10 con 2 menos. Baja 2 al acabar un turno sin Ruido en la mano.
clave-ruido-nombre = Ruido
clave-ruido-desc = cartas que te llegan de fuera. Cada una que siga en tu mano al acabar el turno te sube la saturación.
