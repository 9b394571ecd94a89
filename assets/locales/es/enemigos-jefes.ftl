### Los jefes de cada acto y sus partes. Las fases se nombran a partir de la
### tercera: la segunda fase de un jefe es «fase-3» y la tercera «fase-4».

## La Cadena

jefe-cadena-nombre = La Cadena
jefe-cadena-desc = La madre de todas las cadenas de mensajes. A media vida se rompe en dos defensores de lectores de pantalla.
jefe-cadena-aparece = Te llega un mensaje: «Reenvía esto o te pasará algo malo».
jefe-cadena-muerte = La Cadena se rompe del todo. Nadie volverá a reenviarla.
jefe-cadena-fase-3-nombre = La Cadena se rompe en dos.
jefe-cadena-fase-3-entrada = ¡Del mensaje salen dos defensores de lectores de pantalla, dispuestos a discutir!
jefe-cadena-accion-reenviar-masivo = { $n ->
    [one] Reenvío masivo, una carta de Ruido y más Presión
   *[other] Reenvío masivo, { $n } cartas de Ruido y más Presión
}
jefe-cadena-accion-buenos-dias-flores = Buenos días con flores, { $dano } de daño y { $saturacion } de saturación
jefe-cadena-accion-audio-tia-aviso = Se carga un audio de la tía: el turno que viene, { $dano } de daño
jefe-cadena-accion-audio-tia = El audio de la tía, { $dano } de daño
jefe-cadena-accion-reenviar-masivo-frase-1 = ¡Reenvíalo a todos tus contactos!
jefe-cadena-accion-buenos-dias-flores-frase-1 = ¡Buenos días, flores! Con un ramo animado.
jefe-cadena-accion-audio-tia-aviso-frase-1 = Cargando audio de la tía, ocho minutos.
jefe-cadena-accion-audio-tia-frase-1 = Hola, cariño, soy la tía. Que no sé si te ha llegado lo de antes…

jefe-cadena-nvda-nombre = La Defensora de NVDA
jefe-cadena-nvda-desc = Solo hay un lector de pantalla bueno, y es gratis. No hay más que hablar.
jefe-cadena-nvda-aparece = «¡NVDA es el mejor, y lo sabes!».
jefe-cadena-nvda-muerte = La Defensora de NVDA se desconecta.
jefe-cadena-nvda-accion-argumento = Argumento definitivo, { $dano } de daño y { $saturacion } de saturación
jefe-cadena-nvda-accion-argumento-frase-1 = Es gratis y de código abierto. Punto.
jefe-cadena-nvda-enfado = ¡La Defensora de NVDA se enfada por su rival caído y gana Fuerza!
jefe-cadena-nvda-enfado-es-419 = ¡La Defensora de NVDA se enoja por su rival caído y gana Fuerza!

jefe-cadena-jaws-nombre = El Defensor de JAWS
jefe-cadena-jaws-desc = Lleva treinta años con el mismo lector de pantalla, y no piensa cambiar.
jefe-cadena-jaws-aparece = «¡JAWS de toda la vida!».
jefe-cadena-jaws-muerte = El Defensor de JAWS se desconecta.
jefe-cadena-jaws-accion-argumento = Argumento de toda la vida, { $dano } de daño y { $saturacion } de saturación
jefe-cadena-jaws-accion-argumento-frase-1 = Esto en mis tiempos lo hacíamos con scripts.
jefe-cadena-jaws-enfado = ¡El Defensor de JAWS se enfada por su rival caído y gana Fuerza!
jefe-cadena-jaws-enfado-es-419 = ¡El Defensor de JAWS se enoja por su rival caído y gana Fuerza!

## La Obra

jefe-obra-nombre = La Obra
jefe-obra-desc = Una obra que ocupa la calle entera: vallas, zanjas, un andamio que cruje y un martillo neumático que suena al compás.
jefe-obra-aparece = Se oye un martillo neumático. Y hay una zanja abierta.
jefe-obra-muerte = Termina la obra. La acera queda lisa, por una vez.
jefe-obra-fase-3-nombre = Se acaba el presupuesto.
jefe-obra-fase-3-entrada = La obra se vuelve peligrosa: el andamio cruje y el martillo pierde el compás.
jefe-obra-patron-largo = largo
jefe-obra-patron-corto = corto
jefe-obra-accion-martillo = Martillo neumático al compás
jefe-obra-accion-valla = Valla, { $bloqueo } de bloqueo y Espinas
jefe-obra-accion-zanja = Zanja en tu camino, { $n ->
    [one] una carta
   *[other] { $n } cartas
} de Zanja
jefe-obra-accion-cruje = El andamio cruje: el turno que viene, { $dano } de daño
jefe-obra-accion-andamio = Cae el andamio, { $dano } de daño
jefe-obra-accion-cambio-turno = Cambio de turno: se cura { $vida }
jefe-obra-accion-martillo-irregular = Martillo a destiempo: { $patron }
jefe-obra-accion-martillo-frase-1 = ¡Ta-ta-ta-ta-ta!
jefe-obra-accion-cambio-turno-frase-1 = Cambio de turno, que entran los de la tarde.
jefe-obra-accion-cruje-frase-1 = Eso ha sonado fatal.

## La Actualización

jefe-actualizacion-nombre = La Actualización
jefe-actualizacion-desc = Una actualización obligatoria que quiere instalarse a toda costa. Hazle daño para retrasarla. Al final, lo cambia todo de sitio.
jefe-actualizacion-aparece = Hay una actualización disponible. No se puede posponer.
jefe-actualizacion-muerte = La Actualización se cancela. Todo sigue donde lo dejaste.
jefe-actualizacion-intencion-oculta = Algo que ha cambiado de sitio
jefe-actualizacion-fase-3-nombre = Reinicio pendiente.
jefe-actualizacion-fase-3-entrada = La actualización se reinicia y golpea a escondidas.
jefe-actualizacion-fase-4-nombre = Diseño minimalista.
jefe-actualizacion-fase-4-entrada = Nuevo diseño minimalista: tus cartas ya no dicen su nombre.
jefe-actualizacion-accion-instalando = Instalación, { $dano } de daño
jefe-actualizacion-accion-instalando-aviso = Instalación al setenta y cinco por ciento: el turno que viene, { $dano } de daño
jefe-actualizacion-accion-notificacion = Aviso de actualización, { $dano } de daño y { $saturacion } de saturación
jefe-actualizacion-accion-golpe = Golpe, { $dano } de daño
jefe-actualizacion-accion-ya-nada = Ya nada está donde estaba, { $dano } de daño
jefe-actualizacion-accion-notificacion-frase-1 = Hay una actualización disponible.
jefe-actualizacion-accion-notificacion-frase-2 = Recuerda: hay una actualización disponible.
jefe-actualizacion-accion-notificacion-frase-3 = Última oportunidad de instalar ahora o ahora.
jefe-actualizacion-accion-instalando-frase-1 = No apague el equipo.
jefe-actualizacion-progreso = { $progreso ->
    [0] La instalación vuelve a empezar desde cero.
   *[other] Instalación al { $progreso } por ciento.
}
jefe-actualizacion-progreso-baja = ¡Retrasas la instalación! Baja al { $progreso } por ciento.

## El muñeco de prueba

enemigo-prueba-nombre = Muñeco de prueba
enemigo-prueba-desc = Un muñeco para practicar. No se enfada.
enemigo-prueba-desc-es-419 = Un muñeco para practicar. No se enoja.
enemigo-prueba-aparece = Aparece un muñeco de prueba.
enemigo-prueba-muerte = El muñeco de prueba se cae. Se volverá a levantar.
enemigo-prueba-accion-nada = Se queda quieto
enemigo-prueba-accion-golpe = Golpe de prueba, { $dano } de daño
