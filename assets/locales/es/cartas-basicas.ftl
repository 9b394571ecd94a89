### Las cartas con las que empieza cada partida, el Ruido que te mandan los
### enemigos, y las cartas de estado y las maldiciones.

## Cartas iniciales

carta-toque-baston-nombre = Toque de bastón
carta-toque-baston-resumen = { $dano } de daño.
carta-toque-baston-efecto = Haces { $dano } de daño a un enemigo.
carta-toque-baston-sabor = Tac, tac. El bastón siempre encuentra el obstáculo antes que tu espinilla.

carta-paciencia-nombre = Paciencia
carta-paciencia-resumen = { $bloqueo } de bloqueo.
carta-paciencia-efecto = Ganas { $bloqueo } de bloqueo.
carta-paciencia-sabor = Respira. Cuenta hasta diez. Vuelve a explicarlo.

carta-control-nombre = Control
carta-control-resumen = Tu saturación baja { $saturacion }.
carta-control-efecto = Tu saturación baja { $saturacion }.
carta-control-sabor = La tecla que calla al lector de pantalla. Qué paz.

carta-decir-todo-nombre = Decir todo
carta-decir-todo-resumen = Robas { $n }; tu saturación sube { $saturacion }.
carta-decir-todo-efecto = { $n ->
    [one] Robas una carta. Tu saturación sube { $saturacion }.
   *[other] Robas { $n } cartas. Tu saturación sube { $saturacion }.
}
carta-decir-todo-sabor = El lector lo lee todo de corrido. Todo. De corrido.

## Ruido

carta-ruido-nombre = Ruido
carta-ruido-resumen = Ruido, no hace nada.
carta-ruido-efecto = Ruido: jugarla no hace nada. Agotar.
carta-ruido-sabor = Bla, bla, bla.

carta-ruido-cadena-nombre = Cadena reenviada
carta-ruido-cadena-resumen = Ruido, no hace nada.
carta-ruido-cadena-efecto = Ruido: jugarla no hace nada. Agotar.
carta-ruido-cadena-sabor = Reenvía esto a diez personas o tendrás siete años de mala conexión.

carta-ruido-audio-nombre = Audio de cinco minutos
carta-ruido-audio-resumen = Ruido, no hace nada.
carta-ruido-audio-efecto = Ruido: jugarla no hace nada. Agotar.
carta-ruido-audio-sabor = Empieza con «nada, una cosa rápida».

carta-ruido-reenviado-nombre = Reenviado muchas veces
carta-ruido-reenviado-resumen = Ruido, no hace nada.
carta-ruido-reenviado-efecto = Ruido: jugarla no hace nada. Agotar.
carta-ruido-reenviado-sabor = Nadie sabe de dónde salió. Todos lo tienen.

carta-ruido-boton-nombre = Botón, botón, botón
carta-ruido-boton-resumen = Ruido, no hace nada.
carta-ruido-boton-efecto = Ruido: jugarla no hace nada. Agotar.
carta-ruido-boton-sabor = Tu lector lo anuncia con toda la ilusión del mundo.

carta-ruido-pregunta-nombre = Pregunta de compromiso
carta-ruido-pregunta-resumen = Ruido, no hace nada.
carta-ruido-pregunta-efecto = Ruido: jugarla no hace nada. Agotar.
carta-ruido-pregunta-sabor = ¿Y cómo te duchas sin ver?

## Estados y maldiciones

carta-explicar-nombre = Explicar
carta-explicar-resumen = Respondes a quien pregunta.
carta-explicar-efecto = Respondes a quien te ha preguntado: se queda satisfecho, recupera hasta { $curacion } de vida y queda Aturdido. Etérea.
carta-explicar-sabor = Por décima vez hoy.

carta-zanja-nombre = Zanja
carta-zanja-resumen = Al robarla pierdes { $vida } de vida.
carta-zanja-efecto = Injugable. Etérea. Al robarla pierdes { $vida } de vida.
carta-zanja-sabor = Sin valla, sin cinta, sin aviso.

carta-suscripcion-nombre = Suscripción
carta-suscripcion-resumen = Te cobra { $oro } de oro en cada combate.
carta-suscripcion-efecto = Injugable. Al empezar cada combate te cobra { $oro } de oro; si no tienes, pierdes { $vida } de vida.
carta-suscripcion-sabor = Cancelarla es fácil: solo hay que encontrar el botón.

carta-contrasena-olvidada-nombre = Contraseña olvidada
carta-contrasena-olvidada-resumen = Al robarla pierdes 1 de energía.
carta-contrasena-olvidada-efecto = Injugable. Al robarla pierdes 1 de energía intentando recordarla.
carta-contrasena-olvidada-sabor = Debe tener una mayúscula, un número, un símbolo y tu paciencia.

carta-contrasena-rar-nombre = Contraseña del archivo
carta-contrasena-rar-resumen = Al robarla pierdes { $energia } de energía.
carta-contrasena-rar-efecto = Injugable. Etérea. Al robarla pierdes { $energia } de energía.

carta-pedestal-nombre = Pedestal
carta-pedestal-resumen = En tu mano, los ataques enemigos duelen más.
carta-pedestal-efecto = Injugable. Retener. Mientras esté en tu mano, los ataques enemigos te hacen un cuarto más de daño.
carta-pedestal-sabor = «Eres un ejemplo». Desde aquí arriba no se llega a nada.

carta-consejo-grupo-nombre = Consejo del grupo
carta-consejo-grupo-resumen = Robas 1 y ganas { $bloqueo } de bloqueo.
carta-consejo-grupo-efecto = Robas una carta y ganas { $bloqueo } de bloqueo. Agotar.
carta-consejo-grupo-sabor = Alguien del grupo ya pasó por lo mismo.

carta-reenvio-nombre = Reenvío
carta-reenvio-resumen = { $dano } de daño a un enemigo al azar.
carta-reenvio-efecto = Haces { $dano } de daño a un enemigo al azar. Agotar.
