### El final de una partida, ganada o perdida: el título, una frase de cierre
### elegida al azar, el resumen de lo que dio de sí y, tras una victoria, el
### nivel de desesperación que queda abierto.

partida-ganada = ¡Partida ganada!
partida-perdida = Partida perdida.

## Frases de cierre: se elige una al azar entre las numeradas.

victoria-1 = Zumbillo ha llegado hasta el final. Insectavia respira, al menos hasta la próxima actualización.
victoria-2 = Lo has conseguido. Nadie te dijo que sería fácil, y efectivamente no lo ha sido.
victoria-3 = Misión cumplida. El bastón, el café y tú: un equipo imbatible.
victoria-4 = Victoria. Ahora sí puedes apagarlo todo con la conciencia tranquila.
derrota-1 = Zumbillo se ha quedado por el camino. Respira hondo, rellena el termo y vuelve a intentarlo.
derrota-2 = Esta vez no ha podido ser. Insectavia seguirá ahí cuando quieras volver.
derrota-3 = Caído en combate. Hasta los mejores tropiezan con un botón sin etiqueta.
derrota-4 = Se acabó lo que se daba. La próxima partida empieza con lo aprendido en esta.

## El resumen y lo que se desbloquea.

fin-resumen = Acto { $acto }, piso { $piso }. { $combates ->
    [0] Ningún combate ganado
    [one] Un combate ganado
   *[other] { $combates } combates ganados
}, { $elites ->
    [0] ninguna élite
    [one] una élite
   *[other] { $elites } élites
} y { $jefes ->
    [0] ningún jefe
    [one] un jefe
   *[other] { $jefes } jefes
}. Oro conseguido: { $oro }.
# El nivel más alto abierto, que esta victoria puede haber abierto o no.
fin-desbloqueo = El nivel { $n } de desesperación está disponible.
fin-volver = Volver al menú principal
